// The human's card input on the table: a click on a card, a card dragged
// and dropped on the table, and the keyboard — F1..F10 for the hand's
// slots, Y and Z for the skat's cards, Escape for the one obvious card, and
// the arrows, Tab and Enter over the hand's stops (hand_focus.h) with a
// yellow mark on the stop. It tells only the chosen card (through the
// HumanActions port); the key names under
// the hand and the skat are its hints.
#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <vector>

#include "driver/game_windows.h"
#include "rules/game_state.h"
#include "rules/human_actions.h"
#include "table/table_surface.h"
#include "ui/layout_scale.h"

class QLabel;
class QFont;
class QColor;

namespace skat::table {

class CardLayer;
class FocusMark;

class CardInput : public QObject, private TableKeys {
  Q_OBJECT

 public:
  // Listens to every key released in `window` and to the layer's cards.
  CardInput(const GameState& state, HumanActions& human, CardLayer& layer, TableSurface* surface, QWidget* window);
  ~CardInput() override;

  // What the program waits for: the keyboard's stop moves to the first card
  // of a new turn.
  void setTurn(HumanTurn turn);
  HumanTurn turn() const { return turn_; }
  // The trick in which the human was last asked for a card.
  int playTurnTrick() const { return playTurnTrick_; }
  void setEndOfHandOpen(bool open) { endOfHandOpen_ = open; }
  void setBiddingKeyHandler(std::function<bool(int key)> handler) { biddingKeys_ = std::move(handler); }

  // A card dropped on the table.
  void proposeCard(int card);

  // The stops after the hand changed: the focus kept or moved on, the mark
  // placed.
  void refreshFocus();
  void placeFocusMark();
  void hideFocusMark();
  int focusedStop() const { return focusedStop_; }
  bool focusMarkShown() const;

  // The key names F1..F10 under the hand (above it where the table ends too
  // soon) and Y, Z under the skat's cards while the pocket shows.
  void setKeyFont(const QFont& font);
  void setKeyColour(const QColor& colour);
  void placeKeyLabels(const ui::LayoutScale& layout, int tableHeight);
  void raiseKeyLabels();
  void showSkatKeys(const ui::LayoutScale& layout);
  void hideSkatKeys();
  bool isKeyLabel(const QWidget* control) const;

 signals:
  // The right mouse button on a card: the "Review Options" pop-up, at a
  // global position.
  void reviewMenuRequested(QPoint at);
  // Enter on the skat pocket: the laid-away cards are to come back.
  void recallSkatRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void cardClicked(int card);
  bool humanMayChooseCard() const;
  // The keyboard's stops in the human's hand: the human lays cards away.
  bool exchangeTurn() const;
  // The keys take the hand's stops now (it is the human's turn to play or to
  // lay away, and no review covers the table).
  bool handKeysActive() const;
  bool moveFocus(int step);
  // The arrows, Enter and Space on the table's stops.
  bool keyPressed(int key) override;
  // Tab and Shift+Tab on the table: true while they move within the stops.
  bool tabPressed(bool next) override;
  void focusEntered(Qt::FocusReason reason);
  void activateFocus();
  QRect stopRect(int stop) const;
  bool keyReleased(int key);
  bool escapeTakenByPanel() const;

  const GameState& state_;
  HumanActions& human_;
  CardLayer& layer_;
  TableSurface* surface_;
  QWidget* window_;
  std::array<QLabel*, 10> fKeyLabels_{};
  std::array<QLabel*, 3> skatKeyLabels_{};  // [1] Y, [2] Z
  FocusMark* focusMark_ = nullptr;
  HumanTurn turn_ = HumanTurn::Bid;
  int playTurnTrick_ = 0;
  bool endOfHandOpen_ = false;
  bool rightButtonFlag_ = false;
  int focusedStop_ = 0;
  std::vector<int> shownStops_;
  int focusTurn_ = -1;  // the trick and hand size when the focus was last set for a turn
  int dragCard_ = 0;
  QPoint dragStart_;
  std::function<bool(int)> biddingKeys_;
};

}  // namespace skat::table
