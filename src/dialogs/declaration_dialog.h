// The declaration dialog: the human declarer chooses the game (a trump suit,
// Grand or Null) and the announcements, sees what the game scores, and on OK
// the declared game is written into the game state.
//
// Use from the table: construct it when the human must declare, then exec()
// (modal). It returns when OK has been accepted: the game is then declared
// through the port of rules/human_actions.h (Hand bit kept, game kind and
// announcement bits). When a
// request from the table's review menu (opened on reviewMenuRequested) must
// close it, call closeForRequest(): the dialog leaves the declaration
// pending and the driver shows it again once the request is served. Escape and the
// close box do nothing; OK stays disabled until a game is chosen.
// It reads the declarer's hand, bidValue, ruleBits, cardFaces and the texts;
// while it shows the values it notes them (declaredValueNext/Second).
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "dialogs/message_boxes.h"
#include "rules/game_state.h"
#include "rules/human_actions.h"
#include "ui/layout_scale.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace skat::dialogs {

// The game options in the dialog's order.
inline constexpr int kOptionDiamonds = 0;  // options 0..3: suit 1..4
inline constexpr int kOptionGrand = 4;
inline constexpr int kOptionNull = 5;
inline constexpr int kGameOptions = 6;
// The announcement boxes.
enum Announcement { kBoxOuvert = 0, kBoxSchneider = 1, kBoxSchwarz = 2, kBoxSpitze = 3, kBoxes = 4 };

// The set of suit symbols ("64" .. "16") the dialog takes for a screen width.
ui::StandardSize symbolSizeForWidth(int widthPixels);

// The value lines for the current choice (option -1: none chosen); the
// values of a suit game or Grand are noted through `actions`.
QString gameScoreText(const GameState& state, HumanActions& actions, int option,
                      const std::array<bool, kBoxes>& ticked);

class DeclarationDialog : public QDialog {
  Q_OBJECT

 public:
  // programFolder ends in "/" and holds the card sheets.
  DeclarationDialog(const GameState& state, HumanActions& actions, const ui::LayoutScale& layout,
                    const std::string& programFolder, QWidget* table);

  // Ends the modal loop for a request of the table's menu; the declaration
  // stays pending.
  void closeForRequest();

  // The boxes the dialog tells and asks in (the Spitze question, the Spitze
  // taken off a Null game); tests give a scripted stand-in.
  void setMessageBoxes(MessageBoxes& boxes) { messageBoxes_ = &boxes; }

  // The controls, for tests and the gallery.
  QRadioButton* option(int index) const { return options_[static_cast<std::size_t>(index)]; }
  QCheckBox* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
  QPushButton* okButton() const { return ok_; }
  QLabel* scoreLabel() const { return score_; }

 signals:
  void reviewMenuRequested(QPoint globalPos);

 public slots:
  void reject() override {}  // there is no cancel

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int chosenOption() const;
  bool handGame() const { return (state_.gameFlags & kFlagHand) != 0; }
  bool spitzeAllowed() const { return (state_.ruleBits & kRuleSpitzeAllowed) != 0; }
  void optionClicked(int index);
  void boxClicked(int index);
  void showGameScore();
  void okClicked();
  bool spitzeAccepted(int trumpSuit);
  bool holds(int rank, int suit) const;

  const GameState& state_;
  HumanActions& actions_;
  ui::LayoutScale layout_;
  QButtonGroup* group_ = nullptr;
  std::array<QRadioButton*, kGameOptions> options_{};
  std::array<QCheckBox*, kBoxes> boxes_{};
  std::array<QLabel*, 5> symbols_{};
  QPushButton* ok_ = nullptr;
  QLabel* score_ = nullptr;
  bool closingForRequest_ = false;
  MessageBoxes* messageBoxes_ = &standardMessageBoxes();
};

}  // namespace skat::dialogs
