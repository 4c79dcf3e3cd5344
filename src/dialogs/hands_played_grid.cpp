#include "dialogs/hands_played_grid.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include <QColor>  // qt_text.h uses QColor before it includes it
#include "rules/card_count.h"
#include "rules/trump_coding.h"

#include "ui/qt_text.h"

namespace skat::dialogs {

namespace {

constexpr int kNameWidthFour = 4;
constexpr int kNameWidthThree = 5;
constexpr int kWinnerLetters = 3;
constexpr int kCardsInTrick = 3;  // the sit-out seat plays no card

QString seatLabel(const GameState& state, int seat) {
  QString name = ui::qt(state.playerNames[static_cast<std::size_t>(seat)]);
  if (seat == kHumanSeat && name.isEmpty()) name = ui::qt(state.text(kTextYou));
  return name;
}

std::vector<int> shownSeats(const GameState& state) {
  if (state.playerCount == 3) return {kSeatLeft, kSeatRight, kHumanSeat};
  return {kSeatLeft, kSeatTop, kSeatRight, kHumanSeat};
}

}  // namespace

QString handsPlayedRank(int rank, bool trumpOrder) {
  if (rank >= kSeven && rank <= kNine) return QStringLiteral(" ") + QString::number(rank);
  // The picture cards by their initials in the player's language.
  const QString jack = QCoreApplication::translate("skat::dialogs::HandsPlayedWindow", " J", "jack");
  if (rank > kAce) return jack;
  const QString ten = QStringLiteral("10");
  const QString queen = QCoreApplication::translate("skat::dialogs::HandsPlayedWindow", " Q", "queen");
  const QString king = QCoreApplication::translate("skat::dialogs::HandsPlayedWindow", " K", "king");
  const QString ace = QCoreApplication::translate("skat::dialogs::HandsPlayedWindow", " A", "ace");
  const std::array<QString, 5> natural{ten, jack, queen, king, ace};
  const std::array<QString, 5> coded{queen, king, ten, ace, jack};
  if (rank >= kTen && rank <= kAce) return (trumpOrder ? coded : natural)[static_cast<std::size_t>(rank - kTen)];
  return QStringLiteral("  ");
}

HandsPlayedGrid handsPlayedGrid(const GameState& state) {
  HandsPlayedGrid grid;
  const bool four = state.playerCount != 3;
  const int nameWidth = four ? kNameWidthFour : kNameWidthThree;
  const std::vector<int> seats = shownSeats(state);

  // Heading: the computer seats' names right-aligned, then the human's
  // label; each seat's ranks stand right-aligned under its name.
  std::vector<int> ends;
  for (int seat : seats) {
    if (seat == kHumanSeat) continue;
    grid.heading += seatLabel(state, seat).left(nameWidth).rightJustified(nameWidth);
    ends.push_back(static_cast<int>(grid.heading.size()));
    grid.heading += " ";
  }
  // The human's ranks keep the pitch of the others; the label ends over them
  // (two blanks before it with four players, as the names stand).
  const QString human = seatLabel(state, kHumanSeat);
  const int pitch = nameWidth + 1;
  const int shortLabel = std::min(static_cast<int>(human.size()), nameWidth);
  const int earliest = static_cast<int>(grid.heading.size()) + (four ? 1 : 0);
  const int labelStart = std::max(earliest, ends.back() + pitch - shortLabel);
  grid.heading = grid.heading.leftJustified(labelStart);
  ends.push_back(labelStart + std::max(shortLabel, 2));
  grid.heading += human;
  // The points end under the heading's fourth letter; the winner's name
  // starts under the heading.
  const QString pointsHead =
      QString(four ? 2 : 3, ' ') + QCoreApplication::translate("skat::dialogs::HandsPlayedWindow", "POINTS");
  const int headAt = static_cast<int>(grid.heading.size());
  grid.pointsEnd = headAt + (four ? 2 : 3) + 4;
  grid.winnerStart = headAt + static_cast<int>(pointsHead.size()) + 2;
  grid.heading +=
      pointsHead + QStringLiteral("  ") + QCoreApplication::translate("skat::dialogs::HandsPlayedWindow", "WON");

  const bool trumpOrder = state.trumpCoded[kSeatRight] || state.trumpCoded[kHumanSeat];
  const bool null = state.isNullGame();
  for (int t = 1; t <= kTricks; ++t) {
    HandsPlayedLine line;
    line.trick = t;
    int cards = 0;
    int points = 0;
    for (std::size_t i = 0; i < seats.size(); ++i) {
      const int seat = seats[i];
      HandsPlayedCell cell;
      cell.seat = seat;
      cell.end = ends[i];
      const int rank = state.playedRank[t][seat];
      if (rank == 0) {
        cell.rank = "  ";
      } else {
        ++cards;
        cell.rank = handsPlayedRank(rank, trumpOrder);
        // In trump order a jack carries the trump suit; its own suit is in its rank code.
        cell.suit = trumpOrder ? fromTrumpOrder({rank, state.playedSuit[t][seat]}).suit : state.playedSuit[t][seat];
        cell.led = state.trickLeader[static_cast<std::size_t>(t)] == seat;
        points += cardPoints(state, rank, trumpOrder);
      }
      line.cells.push_back(cell);
    }
    if (cards == 0) continue;
    if (null) {
      line.points = "-";
      line.winner = "-";
    } else if (cards >= kCardsInTrick) {
      line.points = QString::number(points).rightJustified(2);
      const int winner = state.trickLeader[static_cast<std::size_t>(t + 1)];  // entry t + 1: the winner of t
      if (winner >= 1 && winner <= kSeats) line.winner = seatLabel(state, winner).left(kWinnerLetters);
    }
    grid.lines.push_back(line);
  }
  return grid;
}

QString handsPlayedText(const HandsPlayedGrid& grid, const HandsPlayedLine& line) {
  QString text;
  auto placeAt = [&text](int column, const QString& piece) {
    if (text.size() < column) text += QString(column - text.size(), ' ');
    text += piece;
  };
  for (const HandsPlayedCell& cell : line.cells) placeAt(cell.end - 2, cell.rank);
  placeAt(grid.pointsEnd - static_cast<int>(line.points.size()), line.points);
  placeAt(grid.winnerStart, line.winner);
  while (text.endsWith(' ')) text.chop(1);
  return text;
}

}  // namespace skat::dialogs
