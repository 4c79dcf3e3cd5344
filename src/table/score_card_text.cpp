/*
 * Lays the score history out as text in fixed character columns. The player count picks a column
 * table, and one template uses it for both names and totals, so the two stay lined up. Groups run
 * from the oldest down to group 0, the newest.
 */
#include "table/score_card_text.h"

#include <QColor>  // qt_text.h uses QColor before it includes it
#include <QCoreApplication>

#include "rules/tables.h"
#include "ui/qt_text.h"

namespace skat::table {

namespace {

constexpr int kNameLetters = 3;
constexpr int kFirstHistory = 5;  // entries 5..8: the last hand; 77..80 the oldest
constexpr int kGroupSize = 4;

struct Column {
  int seat;
  int column;
  bool rightAligned;
};
constexpr Column kFourColumns[] = {{1, 1, true}, {2, 7, false}, {3, 13, true}, {4, 19, false}};
constexpr Column kThreeColumns[] = {{1, 2, true}, {3, 9, true}, {4, 16, false}};

// Pads a line that is too short; a longer one gets the piece straight at its end, so pieces must
// come left to right.
void placeAt(QString& line, int column, const QString& piece) {
  if (line.size() < column) line += QString(column - line.size(), ' ');
  line += piece;
}

template <typename Columns>
ScoreCardText build(const Scores& scores, const std::array<std::string, 5>& names, const Columns& columns) {
  ScoreCardText text;
  placeAt(text.title, kScoreCardTitleColumn, QCoreApplication::translate("skat::table::ScoreCard", "Score Card"));
  for (const Column& c : columns) {
    const QString name = ui::qt(at(names, c.seat)).left(kNameLetters);
    placeAt(text.names, c.column, c.rightAligned ? name.rightJustified(kNameLetters) : name);
  }
  auto entry = [&scores](int group, int seat) {
    // Group 0, seat 1 reads entry 5; group 18, seat 4 reads 5 + 72 + 3 = 80.
    return at(scores.scoreHistory, kFirstHistory + kGroupSize * group + seat - 1);
  };
  auto allZero = [&](int group) {
    for (int seat = 1; seat <= kGroupSize; ++seat)
      if (entry(group, seat) != 0) return false;
    return true;
  };
  // The oldest group is tested first, so allZero(group + 1) does not read a group 19 past the
  // history.
  for (int group = kHistoryGroups - 1; group >= 0; --group) {
    // Leading empty hands are left out; a zero line after real ones is written.
    if (allZero(group) && (group == kHistoryGroups - 1 || allZero(group + 1))) continue;
    // Caught before the totals are written, or the mark would print as a number.
    if (entry(group, 1) == kSeriesEndMark) {
      text.lines.push_back(QString(" ") + kSeriesEndLine);
      continue;
    }
    QString line;
    for (const Column& c : columns) {
      const int value = entry(group, c.seat);
      // A blank stands in for the minus sign, so 24 and -24 start their digits in the same column.
      placeAt(line, c.column, (value >= 0 ? QString(" ") : QString()) + QString::number(value));
    }
    // A hand that was a Bock deal (its score counted double).
    if (((scores.bockMarks >> group) & 1U) != 0) line += QStringLiteral(" B");
    text.lines.push_back(line);
  }
  return text;
}

}  // namespace

ScoreCardText scoreCardText(const Scores& scores, int playerCount, const std::array<std::string, 5>& names) {
  if (playerCount == 3) return build(scores, names, kThreeColumns);
  return build(scores, names, kFourColumns);
}

}  // namespace skat::table
