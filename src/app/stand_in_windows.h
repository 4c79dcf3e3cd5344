// Plain stand-ins for the bidding panel, the talk bubble, the declaration
// dialog, the main menu and the end-of-hand window, so that a whole series
// can be played until the real windows replace them.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <string>

#include "driver/game_windows.h"
#include "rules/game_state.h"

class QPushButton;
class QSpinBox;

namespace skat::app {

class StandInBiddingPanel : public QFrame {
 public:
  StandInBiddingPanel(GameState& state, QWidget* table);
  void open(const BiddingWindows::PanelSetup& setup);

 private:
  void answer(int value, int action);
  GameState& state_;
  QSpinBox* bid_;
  QSpinBox* limit_;
  QPushButton* offer_;
  QPushButton* yes_;
  QPushButton* pass_;
  QPushButton* accept_;
};

class StandInBubble : public QLabel {
 public:
  explicit StandInBubble(QWidget* table);
  void showAt(QRect nameLabel, const std::string& text, int milliseconds);
  bool open() const { return isVisible(); }

 private:
  QTimer timer_;
};

// Writes trumpSuit and gameFlags (keeping the Hand bit).
void standInDeclaration(GameState& state, QWidget* parent);

enum class MenuChoice { Start, Quit };
MenuChoice standInMainMenu(QWidget* parent, bool midGame);

void standInEndOfHand(QWidget* parent, const std::string& result);

}  // namespace skat::app
