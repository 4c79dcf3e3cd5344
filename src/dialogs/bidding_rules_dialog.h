// The "Bidding Rules" dialog: when an Ouvert declarer's cards are shown, the
// computer players' bidding style and enthusiasm for Null, the bidding talk
// bubbles, the "Accept Up To" button, 69 for Null Ouvert Hand and Spitze, and
// the strength (Standard or Expert) of each computer player.
//
// The program opens it from the main menu and from the table menu:
//   SeatStrengths strengths = /* the strengths chosen so far */;
//   BiddingRulesDialog dialog(state /* its Settings */, strengths, layout, window);
//   dialog.setSettingsFile(settingsPath);   // Continue then writes "scores.skt"
//   dialog.setStrengthFile(strengthPath);   // and "strength.txt" when it changed
//   dialog.exec();
//   /* hand `strengths` to the players; they take it from the next deal */
// Every other option is read by the game where it is needed, so nothing else
// has to follow; the table shows or hides the "Accept Up To" button at the
// next bidding.
#pragma once

#include <array>
#include <string>

#include "dialogs/option_dialog.h"
#include "rules/strength.h"
#include "ui/layout_scale.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;

namespace skat::dialogs {

struct BiddingRulesChoice {
  int ouvertDisplay = 1;
  int bidStyle = 1;
  int nullEnthusiasm = 2;
  bool talkBubbles = true;
  bool showAcceptUpTo = true;
  bool nullOuvertHand69 = false;
  bool spitze = false;
  SeatStrengths strengths{};  // seats 1..3; seat 4 (the human's) is passed through
  bool operator==(const BiddingRulesChoice&) const = default;
};

// The computer players' seats, whose strength the dialog chooses.
inline constexpr int kFirstComputerSeat = 1;
inline constexpr int kLastComputerSeat = 3;

BiddingRulesChoice biddingRulesOf(const Settings& settings, const SeatStrengths& strengths);
// Writes the choice (except the strengths); the other bits of ruleBits and
// sizeBits are kept.
void applyBiddingRules(Settings& settings, const BiddingRulesChoice& choice);

class BiddingRulesDialog : public OptionDialog {
  Q_OBJECT
 public:
  BiddingRulesDialog(Settings& settings, SeatStrengths& strengths, const ui::LayoutScale& layout,
                     QWidget* parent = nullptr);

  // The strength file that "&Continue" writes when the strengths changed;
  // without it the caller keeps them. A failed write is told to the player
  // and leaves the old file whole; the new strengths are still returned.
  void setStrengthFile(std::string path) { strengthPath_ = std::move(path); }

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
  // Seat 1..3's choice: button 0 Standard, 1 Expert.
  QButtonGroup& strengthButtons(int seat) { return *strength_[static_cast<std::size_t>(seat - kFirstComputerSeat)]; }

 protected:
  bool store() override;

 private:
  // The computer players' panel: a row of Standard and Expert for each.
  void addStrengthPanel(QGridLayout& grid, const Settings& settings, int gap);
  QButtonGroup* addStrengthButtons(QGridLayout& seats, int row, const QString& name);

  QButtonGroup* ouvert_ = nullptr;
  QButtonGroup* style_ = nullptr;
  QButtonGroup* null_ = nullptr;
  QButtonGroup* bubbles_ = nullptr;
  QButtonGroup* acceptUpTo_ = nullptr;
  QCheckBox* null69_ = nullptr;
  QCheckBox* spitze_ = nullptr;
  std::array<QButtonGroup*, kLastComputerSeat - kFirstComputerSeat + 1> strength_{};
  SeatStrengths& strengths_;
  std::string strengthPath_;
};

}  // namespace skat::dialogs
