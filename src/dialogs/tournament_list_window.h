// The tournament list window ("Review TOURNAMENT LIST"): the series' list as
// a scorer writes it, one row for each deal with each seat's points and
// running total, and below the deals the totals with their parts. A grid the
// arrow keys walk and a screen reader reads cell by cell; Escape or Enter
// closes it; the grid follows the window's size.
//
// Use: TournamentListWindow(state, layout, table).exec();
#pragma once

#include <QDialog>

#include "dialogs/tournament_list_sheet.h"
#include "rules/game_state.h"
#include "ui/layout_scale.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace skat::dialogs {

class TournamentListWindow : public QDialog {
  Q_OBJECT

 public:
  TournamentListWindow(const GameState& state, const ui::LayoutScale& layout, QWidget* parent = nullptr);

  const TournamentListSheet& sheet() const { return sheet_; }
  QTableWidget* grid() const { return grid_; }
  QPushButton* closeButton() const { return closeButton_; }

 private:
  void fill();

  TournamentListSheet sheet_;
  QLabel* summary_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace skat::dialogs
