// The score table: a modeless, borderless picture of the Skat game values
// over the table window. The cell under the mouse is framed (black when it
// may be chosen, red otherwise); during the bidding a click on a black cell
// sets the human's accept-up-to limit.
//
// Use: keep one window for the whole run (it keeps the chosen multiplier
// columns) and show()/hide() it for the menu item "Show the score table".
//   - setBiddingPanelOpen(true/false) whenever the bidding panel opens or closes;
//   - acceptUpToChosen(value): acceptUpToLimit is already set, close the bidding panel;
//   - closedByUser(): the cross closed the window: uncheck the menu items;
//     the menu item's unchecking calls closeByUser() (both set tableMode 3 to 4);
//   - keyPressedInTable(): give the keyboard focus back to the table window;
//   - tournamentListRequested(): the L key or the right button's menu asks
//     for the tournament list window.
// refresh() re-reads the human's hand (the matador column) and the language.
// suspend()/resume(): the bids review and the score card hide the window
// while they show and bring it back afterwards if it was open.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <string>

#include "dialogs/score_table_grid.h"
#include "rules/game_state.h"
#include "rules/human_actions.h"
#include "ui/layout_scale.h"
#include "ui/window_drag.h"

namespace skat::dialogs {

class ScoreTableWindow : public QWidget {
  Q_OBJECT

 public:
  // state: reads the bid, the answering seat, the human's hand, language and
  // ruleBits; it sets the accept-up-to limit and the table's mode (3 to 4)
  // through `actions`.
  ScoreTableWindow(const GameState& state, HumanActions& actions, const ui::LayoutScale& layout,
                   const std::string& programFolder, QWidget* parent = nullptr);

  void setBiddingPanelOpen(bool open) { biddingPanelOpen_ = open; }
  void refresh();
  void closeByUser();
  void suspend();
  void resume();

  int variant() const { return variant_; }
  std::optional<ScoreCell> highlightedCell() const { return highlight_; }
  bool highlightChosable() const;  // black (true) or red
  int yourPointsColumn() const { return yourPointsColumn_; }
  // The yellow frame over that column, in window pixels (empty without one).
  QRectF yourPointsFrame() const;
  // Window pixels of a point of the picture at design size, and back.
  QPointF toWindow(QPointF picturePoint) const;
  QPointF toPicture(QPointF windowPoint) const;
  QRect crossRect() const;

 signals:
  void acceptUpToChosen(int value);
  void closedByUser();
  void keyPressedInTable();
  void tournamentListRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A change of the program's language: the title and the names anew.
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void caption();
  void loadPicture();
  void highlightFirstNullCell();

  const GameState& state_;
  HumanActions& actions_;
  ui::LayoutScale layout_;
  std::string programFolder_;
  int variant_ = 0;
  bool biddingPanelOpen_ = false;
  QImage picture_;
  QImage cross_;
  std::optional<ScoreCell> highlight_;
  int yourPointsColumn_ = -1;
  ui::WindowDrag drag_;
  bool pressInDragStrip_ = false;
  bool suspended_ = false;
};

}  // namespace skat::dialogs
