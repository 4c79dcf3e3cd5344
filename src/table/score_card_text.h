// What the score card says: the heading with the seats' three-letter names
// and one line of totals for each of the last nineteen hands, oldest first,
// with a dashed line where a series ended, and " B" after a hand that was a
// Bock deal. Plain text in character columns.
#pragma once

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "rules/scores.h"

namespace skat::table {

inline constexpr int kScoreCardTitleColumn = 7;
inline constexpr int kScoreCardColumns = 20;  // the rule under the names runs over these
inline constexpr int kHistoryGroups = 19;
inline constexpr const char* kSeriesEndLine = "-------------------------";

struct ScoreCardText {
  QString title;               // "Score Card" at its column
  QString names;               // the seats' names at the columns of their totals
  std::vector<QString> lines;  // the totals, oldest first
};

ScoreCardText scoreCardText(const Scores& scores, int playerCount, const std::array<std::string, 5>& names);

}  // namespace skat::table
