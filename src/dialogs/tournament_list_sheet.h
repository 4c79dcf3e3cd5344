// The texts of the tournament list as a scorer writes it: a row for each
// deal (number, dealer, declarer, game, value, won or lost, and each playing
// seat's points with its running total), then the totals: the games won and
// lost, the game values, the 50 of the games won and lost, the defenders'
// 40 (30 at four players) and the list total. Built from the game state
// alone, so the list is tested without a window.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "rules/game_state.h"

namespace skat::dialogs {

struct TournamentListCell {
  QString text;
  QString spoken;  // what a screen reader says of the cell
};

struct TournamentListRow {
  std::vector<TournamentListCell> cells;  // one for each column
};

struct TournamentListSheet {
  QStringList headings;    // the fixed columns, then the playing seats' names
  std::vector<int> seats;  // the playing seats of the seat columns, in seat order
  std::vector<TournamentListRow> deals;
  // The totals: a label over the fixed columns, then a cell for each seat.
  std::vector<QString> totalLabels;
  std::vector<std::vector<QString>> totals;  // [total row][seat column]
  QString summary;                           // "Deal 12 of 36" and who leads
};

inline constexpr int kListFixedColumns = 6;  // number, dealer, declarer, game, value, result

// The game as the scorer names it ("Clubs Hand Schneider", "Null Ouvert"),
// the suit named as the card faces show it.
QString listGameName(const GameState& state, int trumpSuit, int gameFlags);

TournamentListSheet tournamentListSheet(const GameState& state);

}  // namespace skat::dialogs
