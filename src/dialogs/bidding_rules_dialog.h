// The "Bidding Rules" dialog: when an Ouvert declarer's cards are shown, the
// computer players' bidding style and enthusiasm for Null, the bidding talk
// bubbles, the "Accept Up To" button, 69 for Null Ouvert Hand and Spitze.
//
// The program opens it from the main menu and from the table menu:
//   BiddingRulesDialog dialog(state /* its Settings */, layout, window);
//   dialog.setSettingsFile(settingsPath);   // Continue then writes "scores.skt"
//   dialog.exec();
// Every option is read by the game where it is needed, so nothing else has
// to follow; the table shows or hides the "Accept Up To" button at the next
// bidding.
#pragma once

#include "dialogs/option_dialog.h"
#include "ui/layout_scale.h"

class QButtonGroup;
class QCheckBox;

namespace skat::dialogs {

struct BiddingRulesChoice {
  int ouvertDisplay = 1;
  int bidStyle = 1;
  int nullEnthusiasm = 2;
  bool talkBubbles = true;
  bool showAcceptUpTo = true;
  bool nullOuvertHand69 = false;
  bool spitze = false;
  bool operator==(const BiddingRulesChoice&) const = default;
};

BiddingRulesChoice biddingRulesOf(const Settings& settings);
// Writes the choice; the other bits of ruleBits and sizeBits are kept.
void applyBiddingRules(Settings& settings, const BiddingRulesChoice& choice);

class BiddingRulesDialog : public OptionDialog {
  Q_OBJECT
 public:
  BiddingRulesDialog(Settings& settings, const ui::LayoutScale& layout, QWidget* parent = nullptr);

  BiddingRulesChoice choice() const;
  void showChoice(const BiddingRulesChoice& choice);

  // The controls, for the tests.
  QButtonGroup& ouvertButtons() { return *ouvert_; }
  QButtonGroup& styleButtons() { return *style_; }
  QButtonGroup& nullButtons() { return *null_; }
  QButtonGroup& bubbleButtons() { return *bubbles_; }
  QButtonGroup& acceptUpToButtons() { return *acceptUpTo_; }
  QCheckBox& null69Box() { return *null69_; }
  QCheckBox& spitzeBox() { return *spitze_; }

 protected:
  bool store() override;

 private:
  QButtonGroup* ouvert_ = nullptr;
  QButtonGroup* style_ = nullptr;
  QButtonGroup* null_ = nullptr;
  QButtonGroup* bubbles_ = nullptr;
  QButtonGroup* acceptUpTo_ = nullptr;
  QCheckBox* null69_ = nullptr;
  QCheckBox* spitze_ = nullptr;
};

}  // namespace skat::dialogs
