/*
 * Shows the tournament list in a modal dialog: a summary line, a grid and a Close button. The
 * constructor has the sheet of texts built from the game state, sets up the widgets and calls
 * fill, which copies the sheet into the grid. fill reads only sheet_, never the game state, so the
 * grid shows the list as it stood when the window was made. Deal rows come first and total rows
 * below them, in the same seat columns.
 */
#include "dialogs/tournament_list_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/button_keys.h"
#include "ui/program_fonts.h"

namespace skat::dialogs {

namespace {

// Design twips and points.
constexpr int kWidth = 8400;
constexpr int kHeight = 6000;
constexpr int kMargin = 120;
constexpr int kCellPadding = 45;
constexpr double kGridPoints = 9.0;
constexpr double kButtonPoints = 8.25;
const QColor kTotalsPaper(236, 232, 214);

// Makes a cell that can be selected but not edited, with its spoken text beside the shown one. The
// caller must hand it to the grid with setItem, which takes ownership.
QTableWidgetItem* cellItem(const QString& text, const QString& spoken, bool number) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setData(Qt::AccessibleTextRole, spoken);
  item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
  return item;
}

}  // namespace

TournamentListWindow::TournamentListWindow(const GameState& state, const ui::LayoutScale& layout, QWidget* parent)
    : QDialog(parent), sheet_(tournamentListSheet(state)) {
  enterPressesFocusedButton(*this);
  setWindowTitle(tr("Tournament List"));
  setAccessibleName(windowTitle());
  setModal(true);
  setSizeGripEnabled(true);

  auto* column = new QVBoxLayout(this);
  const int margin = layout.x(kMargin);
  column->setContentsMargins(margin, margin, margin, margin);
  summary_ = new QLabel(sheet_.summary, this);
  summary_->setFont(ui::programFont(ui::FontFace::Arial, layout.fontPixels(kGridPoints), {.bold = true}));
  column->addWidget(summary_);

  grid_ = new QTableWidget(this);
  grid_->setFont(ui::programFont(ui::FontFace::Arial, layout.fontPixels(kGridPoints)));
  grid_->setAccessibleName(tr("Tournament list"));
  grid_->setAccessibleDescription(sheet_.summary);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab then leaves the grid for the Close button instead of going from cell to cell; the arrow
  // keys still move inside the grid.
  grid_->setTabKeyNavigation(false);
  grid_->setWordWrap(false);
  // The sheet's first column already numbers the deals.
  grid_->verticalHeader()->hide();
  // Room beside the numbers, as on a written list.
  grid_->setStyleSheet(
      QStringLiteral("QTableWidget::item { padding: 0px %1px; }").arg(std::max(2, layout.x(kCellPadding))));
  summary_->setBuddy(grid_);
  // Comes after the font and the style sheet are set, since fill derives the bold font from the
  // grid's and sizes rows and columns to their contents.
  fill();
  column->addWidget(grid_, 1);

  closeButton_ = new QPushButton(tr("&Close"), this);
  closeButton_->setFont(ui::programFont(ui::FontFace::Arial, layout.fontPixels(kButtonPoints)));
  closeButton_->setDefault(true);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
  column->addWidget(closeButton_, 0, Qt::AlignHCenter);

  // As large as the design asks, but never beyond the screen.
  const int w = std::min(layout.x(kWidth), layout.widthPixels());
  const int h = std::min(layout.y(kHeight), layout.heightPixels());
  resize(w, h);
  grid_->setFocus();
}

void TournamentListWindow::fill() {
  const int columns = static_cast<int>(sheet_.headings.size());
  const int dealRows = static_cast<int>(sheet_.deals.size());
  const int totalRows = static_cast<int>(sheet_.totalLabels.size());
  // The grid needs its size first: setItem drops an item whose row or column does not exist yet.
  grid_->setColumnCount(columns);
  grid_->setRowCount(dealRows + totalRows);
  grid_->setHorizontalHeaderLabels(sheet_.headings);
  for (int row = 0; row < dealRows; ++row) {
    const auto& cells = sheet_.deals[static_cast<std::size_t>(row)].cells;
    for (int col = 0; col < columns && col < static_cast<int>(cells.size()); ++col) {
      const TournamentListCell& cell = cells[static_cast<std::size_t>(col)];
      // The deal's number, its value and the seat columns are aligned right, the names and words
      // left.
      const bool number = col == 0 || col == 4 || col >= kListFixedColumns;
      grid_->setItem(row, col, cellItem(cell.text, cell.spoken, number));
    }
  }
  // Total row t stands at dealRows + t: after ten deals the six totals take rows 10 to 15.
  for (int t = 0; t < totalRows; ++t) {
    const int row = dealRows + t;
    const QString& label = sheet_.totalLabels[static_cast<std::size_t>(t)];
    QTableWidgetItem* head = cellItem(label, label, false);
    QFont bold = grid_->font();
    // Only the last row, the list total, is bold.
    bold.setBold(t + 1 == totalRows);
    head->setFont(bold);
    head->setBackground(kTotalsPaper);
    grid_->setItem(row, 0, head);
    // The label spreads over the fixed columns, so that the values begin under the first seat's
    // name.
    grid_->setSpan(row, 0, 1, kListFixedColumns);
    const auto& values = sheet_.totals[static_cast<std::size_t>(t)];
    for (std::size_t i = 0; i < values.size(); ++i) {
      const QString& name = sheet_.headings[kListFixedColumns + static_cast<int>(i)];
      // Spoken with seat and label, as in "Anna, Games won: 3", because the cell alone is a bare
      // number.
      QTableWidgetItem* item = cellItem(values[i], name + ", " + label + ": " + values[i], true);
      item->setFont(bold);
      item->setBackground(kTotalsPaper);
      grid_->setItem(row, kListFixedColumns + static_cast<int>(i), item);
    }
  }
  QHeaderView* header = grid_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Must follow the call for all columns, which would otherwise undo it. The game column takes the
  // width the others leave.
  header->setSectionResizeMode(3, QHeaderView::Stretch);
  grid_->resizeRowsToContents();
  // Brings the latest deal into view; without deals there is no such row to ask for.
  if (dealRows > 0) grid_->scrollToItem(grid_->item(dealRows - 1, 0));
  // The keyboard starts at the latest deal as well, or at the first total row when the list is
  // empty.
  grid_->setCurrentCell(dealRows > 0 ? dealRows - 1 : 0, 0);
}

}  // namespace skat::dialogs
