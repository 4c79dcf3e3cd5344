/*
 * Turns a game state into the texts of the score board and the bid line, without drawing anything
 * or changing the state. scoreBoardText() makes four cells for each seat shown, adds them to the
 * seat's group with the blanks that keep the columns in line, and puts the row headers in front at
 * the end. Names are UTF-8, so widths are counted in characters and not in bytes.
 */
#include "table/score_board.h"

#include <QCoreApplication>
#include <algorithm>

#include "rules/card_count.h"
#include "rules/card_names.h"
#include "rules/tables.h"
#include "rules/text_ids.h"

namespace skat::table {

namespace {

// The rows' headers before the first column (the names have none).
constexpr const char* kRowHeader[kScoreRows] = {"", QT_TRANSLATE_NOOP("skat::table::ScoreBoard", "scores."),
                                                QT_TRANSLATE_NOOP("skat::table::ScoreBoard", "values."),
                                                QT_TRANSLATE_NOOP("skat::table::ScoreBoard", "tricks.")};
// The scores row's header while the series is scored by the tournament list.
constexpr const char* kListHeader = QT_TRANSLATE_NOOP("skat::table::ScoreBoard", "list.");
inline constexpr int kColumnWidth = 5;

// Tricks finished so far in this hand (the winner of trick t is entry t + 1).
int tricksFinished(const GameState& s) {
  int tricks = 0;
  // Trick t is finished when entry t + 1 names a winner and that seat has a card in trick t. The
  // winner is tested first so that seat 0 is not looked up; the highest such t is the result.
  for (int t = 1; t <= kTricks && t <= s.trickNumber; ++t)
    if (at(s.trickLeader, t + 1) != 0 && at(s.playedRank, t, at(s.trickLeader, t + 1)) != 0) tricks = t;
  return tricks;
}

std::string firstLetters(const std::string& name) {
  // Three characters, counting a UTF-8 sequence as one.
  std::string out;
  int letters = 0;
  for (std::size_t i = 0; i < name.size() && letters < 3; ++letters) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(name[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    // substr() stops at the end of the name, so a sequence cut short there is copied as far as it
    // goes and the loop ends.
    out += name.substr(i, length);
    i += length;
  }
  return out;
}

// Counts the bytes that don't continue a UTF-8 sequence (10xxxxxx): "Jör" has four bytes but gives
// 3.
std::size_t displayLength(const std::string& text) {
  std::size_t letters = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++letters;
  return letters;
}

}  // namespace

std::string padToThree(int value) {
  std::string text = std::to_string(value);
  while (text.size() < 3) text.insert(text.begin(), ' ');
  return text;
}

ScoreBoardText scoreBoardText(const GameState& s) {
  ScoreBoardText board;
  const bool coded = s.trumpGameInForce();
  const int played = tricksFinished(s);
  auto groupOf = [&](int seat) {
    if (seat == s.sitOutSeat) return 1;
    return seat < s.sitOutSeat ? 0 : 2;
  };
  int k = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    // With three players group 1 stays empty and only three columns are made; k counts the columns
    // written, not the seats.
    if (s.playerCount == 3 && seat == s.sitOutSeat) continue;
    const std::array<std::string, kScoreRows> cells{
        firstLetters(at(s.playerNames, seat)),
        padToThree(at(s.scoreHistory, seat)),
        padToThree(played > 0 ? trickPoints(s, seat, played, coded, false) : 0),
        padToThree(at(s.tricksWon, seat)),
    };
    auto& group = at(board.groups, groupOf(seat));
    for (int row = 0; row < kScoreRows; ++row) {
      auto& text = at(group, row);
      if (k > 0) {
        // The row's length over all groups decides the blanks, so the groups line up when set side
        // by side. After "Joe", column 1 starts at 5 and gets two blanks. A five-character cell
        // gets one blank and pushes the next to 6; that one ends at 9, and the third column is
        // back at 10.
        std::size_t soFar = 0;
        for (const auto& g : board.groups) soFar += displayLength(at(g, row));
        const std::size_t column = static_cast<std::size_t>(kColumnWidth * k);
        text += soFar < column ? std::string(column - soFar, ' ') : std::string(" ");
      }
      text += at(cells, row);
    }
    ++k;
  }
  // The headers in the current language, each with a space after it and
  // all as wide as the widest, so that the columns stay in line.
  std::array<QString, kScoreRows> headers;
  qsizetype width = 0;
  for (int row = 1; row < kScoreRows; ++row) {
    const bool list = row == 1 && s.houseRules.tournamentList;
    at(headers, row) = QCoreApplication::translate("skat::table::ScoreBoard", list ? kListHeader : kRowHeader[row]);
    width = std::max(width, at(headers, row).size() + 1);
  }
  // Above them, in the names' row, the Bock deals still to count double.
  at(headers, 0) = bockBoardText(s);
  width = std::max(width, at(headers, 0).size() + 1);
  // Last, because headers put in earlier would count in the padding above. They go into group 0
  // even when no seat stands there; the widest, say "scores.", gives width 8.
  for (int row = 0; row < kScoreRows; ++row) {
    const QString header = at(headers, row).leftJustified(width);
    at(board.groups, 0, row).insert(0, header.toStdString());
  }
  return board;
}

QString bockBoardText(const GameState& s) {
  if (!s.houseRules.bockInForce() || s.bockDeals <= 0) return {};
  return QCoreApplication::translate("skat::table::ScoreBoard", "Bock: %1").arg(s.bockDeals);
}

std::string bidLineText(const GameState& s) {
  if (s.isRamsch()) return s.text(kTextRamsch);
  if (s.bidValue == 16 || s.declarerSeat == 0) return "";
  std::string line =
      at(s.playerNames, s.declarerSeat) + s.text(kTextBidLineWonAt) + " " + std::to_string(s.bidValue) + "\n";
  // Both Null kinds share one text; the open game is told apart by the Ouvert flag below.
  switch (s.kind()) {
    case kKindGrand: line += s.text(s.declarerSeat == kHumanSeat ? kTextBidLineYourGrand : kTextBidLineGrand); break;
    case kKindNull:
    case kKindNullOuvert: line += s.text(kTextBidLineNull); break;
    case kKindSuit: line += suitName(s, s.trumpSuit) + s.text(kTextSuitGame); break;
    default: break;
  }
  if ((s.gameFlags & kFlagHand) != 0) line += s.text(kTextBidLineHand);
  if ((s.gameFlags & kFlagSchneider) != 0) line += " Schneider";
  if ((s.gameFlags & kFlagSchwarz) != 0) line += " Schwarz";
  if ((s.gameFlags & kFlagOuvert) != 0) line += " Ouvert";
  if ((s.gameFlags & kFlagSpitze) != 0) line += " Spitze";
  // Tested for equality, so state 7 adds " Kontra Re" alone and other states add nothing.
  if (s.kontraState == 3) line += " Kontra";
  if (s.kontraState == 7) line += " Kontra Re";
  return line;
}

}  // namespace skat::table
