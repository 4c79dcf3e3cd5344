// Scoring by the tournament list, as clubs and tournaments keep it: a won
// game scores its value + 50 for the declarer, a lost one -2 x value - 50
// (the list always doubles a lost game, whatever the losing rule), and each
// defender of a lost game gets 40 at a three-player table, 30 at a
// four-player table, where the dealer sits out and gets nothing. A list is 36
// deals at three players, 48 at four; a thrown-in deal counts as a deal and
// scores nothing. The value is the settled value, Kontra and Re included.
#pragma once

#include <array>
#include <vector>

#include "rules/cards.h"

namespace skat {

inline constexpr int kListWonBonus = 50;            // added to a won game, taken off a lost one
inline constexpr int kListLostFactor = 2;           // a lost game costs its value twice
inline constexpr int kListDefenderBonusThree = 40;  // each defender of a lost game, three players
inline constexpr int kListDefenderBonusFour = 30;   // the same at four players
inline constexpr int kListDealsThree = 36;
inline constexpr int kListDealsFour = 48;

using SeatPoints = std::array<int, kSeats + 1>;  // [seat 1..4]

// What a game scores on the list.
struct ListScore {
  int declarer = 0;      // value + 50, or -2 x value - 50
  int eachDefender = 0;  // 0 after a won game; 40 or 30 after a lost one
};

ListScore listScore(int value, bool won, int playerCount);

// The deals of a list at a table of `playerCount` players.
int listDeals(int playerCount);

// The defenders' share of a lost game at a table of `playerCount` players.
int listDefenderBonus(int playerCount);

// Each seat's list points for a game: the declarer's score, each defender's,
// and nothing for the seat that sits out.
SeatPoints listPointsBySeat(const ListScore& score, int declarer, int sitOutSeat);

// One row of the list: a deal as the scorer writes it down.
struct ListDeal {
  int number = 0;     // the deal's number in the list, from 1
  int dealer = 0;     // seat 1..4
  int sitOut = 0;     // the seat without cards: the empty seat at three players, the dealer at four
  int declarer = 0;   // 0: thrown in
  int trumpSuit = 0;  // 1..4 suit games, 5 Grand, 0 Null
  int gameFlags = 0;  // kind and announcements
  int value = 0;      // the settled value, Kontra and Re included
  bool won = false;
  SeatPoints points{};   // each seat's list points for the deal
  int kontraFactor = 1;  // 2 after Kontra, 4 after Re (already in the value)
  friend bool operator==(const ListDeal&, const ListDeal&) = default;
};

// A seat's list total and its parts: the game values (won +value, lost
// -2 x value), the 50 of each won game less the 50 of each lost one, and the
// defenders' share of the games the others lost.
struct ListTotal {
  int gamesWon = 0;
  int gamesLost = 0;
  int defenderShares = 0;  // lost games of the others the seat defended
  int valuePart = 0;
  int wonLostPart = 0;
  int defenderPart = 0;
  int total() const { return valuePart + wonLostPart + defenderPart; }
};

// The totals of each seat over the rows of a list, taken from the points the
// rows hold (so they add up to the running scores even when the table
// changed its number of players during the list).
std::array<ListTotal, kSeats + 1> listTotals(const std::vector<ListDeal>& rows);

// The running totals after each row: [row][seat 1..4].
std::vector<SeatPoints> listRunningTotals(const std::vector<ListDeal>& rows);

}  // namespace skat
