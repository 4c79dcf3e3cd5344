// The table's texts: each seat's message label, the computer seats' names,
// the score board at the top right, the bid line at the top left, and the
// red bid panels of the bids review. It sets them from the game state and
// lays them out; the table window decides when and tells a screen reader
// what is news.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <array>
#include <string>

#include "driver/game_windows.h"
#include "rules/game_state.h"
#include "ui/layout_scale.h"

class QLabel;
class QWidget;

namespace skat::table {

struct LabelScheme;

class TableLabels {
 public:
  TableLabels(const GameState& state, QWidget* surface);

  // Fonts and places for a layout.
  void place(const ui::LayoutScale& layout);
  void colour(const LabelScheme& scheme);
  // The computer seats' names from the settings.
  void showNames();
  void showNamesOfSeatsPlaying();

  // Sets a seat's message (1..4); true when it says something new.
  bool setMessage(int seat, const std::string& text);
  QLabel* message(int seat) const;
  QLabel* name(int seat) const;  // seats 1..3
  QLabel* bidLine() const { return bidLine_; }
  // Sets the bid line; true when it says something new.
  bool setBidLine(const std::string& text, TableDisplay::BidLineColour colour);
  // The line again after Kontra or Re was said, in its colour.
  void refreshBidLine(const std::string& text);

  void showScores();
  bool scoreBoardShown() const;
  QRect scoreBoardRect() const;
  // Row by row, the columns as the board lines them up.
  QString scoreBoardReading() const;
  bool isScoreLabel(const QWidget* control) const;

  // The bids review's panels: [seat] a text, empty for no panel.
  void showBidPanels(const std::array<std::string, 5>& texts);
  void hideBidPanels();
  // The texts of the panels that show now (to show them again after a new layout).
  std::array<std::string, 5> bidPanelsShown() const;

  // Where a talk bubble points: a seat's name label (seats 1..3) or the
  // human's message label (4), in the surface's coordinates.
  QRect seatLabelRect(int seat) const;

 private:
  const GameState& state_;
  QWidget* surface_;
  ui::LayoutScale layout_;
  std::array<QLabel*, 5> messages_{};                    // [seat 1..4]
  QFont messageFont_;                                    // the messages' font at this layout
  std::array<QLabel*, 4> names_{};                       // [seat 1..3]
  std::array<QLabel*, 5> bidPanels_{};                   // [seat 1..4]
  std::array<std::array<QLabel*, 3>, 4> scoreLabels_{};  // [row][group]
  QLabel* bidLine_ = nullptr;
  std::array<std::string, 5> bidPanelTexts_{};  // the bids review's texts
};

}  // namespace skat::table
