// The grid of the score table picture: which cell lies under a point of the
// picture and what it is worth. Coordinates are pixels of the picture at its
// design size (sheets::kScoreTableW x kScoreTableH); the window scales them.
#pragma once

#include <QRectF>
#include <optional>

#include "ui/sheet_layout.h"

namespace skat::dialogs {

inline constexpr int kScoreColumns = 4;  // multipliers 2..5, or 3..6 with the other variant
inline constexpr int kGrandRow = 4;
inline constexpr int kNullRow = 5;
inline constexpr int kSuitBase[4] = {9, 10, 11, 12};  // rows 0..3: diamonds .. clubs
inline constexpr int kGrandBase = 24;
inline constexpr int kFirstMultiplier = 2;
// The top of the picture by which the window is dragged.
inline constexpr double kDragStrip = 0.14;

struct ScoreCell {
  int row = 0;     // 0..3 suit games, 4 Grand, 5 the Null games
  int column = 0;  // 0..3
  bool operator==(const ScoreCell&) const = default;
};

// The cell under a point: right of and below the grid's origin, columns
// beyond the fourth are outside; rows beyond the Null row count as the Null
// row, and a point between two rows belongs to the nearer one.
std::optional<ScoreCell> scoreCellAt(QPointF point);
// The top left corner above and left of the origin (switches the variant).
bool inVariantCorner(QPointF point);
// The cell's rectangle in picture pixels.
QRectF scoreCellRect(ScoreCell cell);
// The multiplier of a column: column + variant + 2.
int columnMultiplier(int column, int variant);
// The game value in a cell; the Null row holds 23, 35, 46 and 59 (69 with
// the option of ruleBits).
int scoreCellValue(ScoreCell cell, int variant, int ruleBits);
// A cell can be chosen as the accept-up-to limit (drawn black) when its value
// is above the bid, or equal to it while the human is the seat answering.
bool cellAboveBid(int value, int bidValue, bool humanAnswers);
// The column that fits a hand with Q matadors ("with or without Q", counted
// as for Grand), or -1 when Q is above kMarkedMatadors or the shown columns
// do not hold it.
inline constexpr int kMarkedMatadors = 3;
int matadorColumn(int matadors, int variant);

}  // namespace skat::dialogs
