// The hands-played list ("Review CARD SUMMARY"): a modal grid of every card
// played so far, trick by trick, with each trick's card points and winner.
// The seat that led a trick has two cyan rings round its suit symbol.
//
// Use: HandsPlayedWindow(state, layout, cardPictures.handsSymbols, table).exec();
// outside the bidding and the skat exchange (the table shows text 44 then).
#pragma once

#include <QDialog>
#include <QImage>
#include <array>

#include "dialogs/hands_played_grid.h"
#include "rules/game_state.h"
#include "ui/layout_scale.h"

class QPushButton;

namespace skat::dialogs {

class HandsPlayedWindow : public QDialog {
  Q_OBJECT

 public:
  // symbols: [suit 1..4], the card set's small suit symbols (grey 128 transparent).
  HandsPlayedWindow(const GameState& state, const ui::LayoutScale& layout, const std::array<QImage, 5>& symbols,
                    QWidget* parent = nullptr);

  const HandsPlayedGrid& grid() const { return grid_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int columnX(int column) const;
  int lineY(int line) const;

  ui::LayoutScale layout_;
  HandsPlayedGrid grid_;
  std::array<QImage, 5> symbols_;
  QFont font_;
  double charWidth_ = 0;
  int lineHeight_ = 0;
  int margin_ = 0;
  QPushButton* continueButton_ = nullptr;
};

}  // namespace skat::dialogs
