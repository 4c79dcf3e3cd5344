/*
 * Translates between points of the score table picture and its cells, and works out what a cell is
 * worth. The functions keep no state: the caller passes the variant, the rule bits and the bid
 * each time, with points in picture pixels.
 */
#include "dialogs/score_table_grid.h"

#include <cmath>
#include <limits>

#include "rules/cards.h"
#include "rules/game_value.h"

namespace skat::dialogs {

namespace {

const sheets::ScoreGrid kGrid;
constexpr int kRows = 6;

}  // namespace

std::optional<ScoreCell> scoreCellAt(QPointF point) {
  if (point.x() < kGrid.originX || point.y() < kGrid.originY) return std::nullopt;
  const int column = static_cast<int>(std::floor((point.x() - kGrid.originX) / kGrid.cellW));
  if (column >= kScoreColumns) return std::nullopt;
  int nearest = kNullRow;
  double best = std::numeric_limits<double>::max();
  for (int row = 0; row < kRows; ++row) {
    const double top = kGrid.rowTop(row);
    const double bottom = top + kGrid.cellH;
    // The distance is 0 inside a row, so that row wins. The strict comparison below gives a point
    // exactly halfway between two rows to the upper one.
    const double distance = point.y() < top ? top - point.y() : (point.y() >= bottom ? point.y() - bottom : 0.0);
    if (distance < best) {
      best = distance;
      nearest = row;
    }
  }
  return ScoreCell{nearest, column};
}

bool inVariantCorner(QPointF point) {
  return point.x() >= 0 && point.y() >= 0 && point.x() < kGrid.originX && point.y() < kGrid.originY;
}

QRectF scoreCellRect(ScoreCell cell) {
  return {kGrid.columnLeft(cell.column), kGrid.rowTop(cell.row), kGrid.cellW, kGrid.cellH};
}

int columnMultiplier(int column, int variant) { return column + variant + kFirstMultiplier; }

// Grand in column 1 with variant 1 is 24 * (1 + 1 + 2) = 96. The Null row ignores the variant, and
// a cell outside the grid is worth 0.
int scoreCellValue(ScoreCell cell, int variant, int ruleBits) {
  if (cell.column < 0 || cell.column >= kScoreColumns) return 0;
  if (cell.row == kNullRow) return nullValue(kGameNull + cell.column, ruleBits);
  const int base = cell.row == kGrandRow ? kGrandBase : (cell.row >= 0 && cell.row < 4 ? kSuitBase[cell.row] : 0);
  return base * columnMultiplier(cell.column, variant);
}

bool cellAboveBid(int value, int bidValue, bool humanAnswers) {
  return value > bidValue || (value == bidValue && humanAnswers);
}

int matadorColumn(int matadors, int variant) {
  // Beyond three the count of the jacks alone no longer gives the suit games' matadors.
  if (matadors < 1 || matadors > kMarkedMatadors) return -1;
  // A game's multiplier is matadors + 1, turned back into a column here. Three matadors give
  // column 2 with variant 0 and column 1 with variant 1; one matador with variant 1 gives -1, as
  // that table starts at 3.
  const int column = matadors + 1 - kFirstMultiplier - variant;
  return column >= 0 && column < kScoreColumns ? column : -1;
}

}  // namespace skat::dialogs
