// The cards played in the current hand, trick by trick.
#pragma once

#include "rules/cards.h"
#include "rules/tables.h"

namespace skat {

struct TrickTables {
  // [trick 0..10][seat 0..4], in the coding in force when played; rank 0
  // where the seat has not played in that trick (always for the sit-out seat).
  Table2<int, kTricks + 1, kSeats + 1> playedRank{};
  Table2<int, kTricks + 1, kSeats + 1> playedSuit{};

  // [trick 1..11]: entry t is the leader of trick t, entry t + 1 its winner.
  std::array<int, kTricks + 2> trickLeader{};

  int trickNumber = 1;  // the trick in progress, 1..10
  int leaderSeat = 0;   // leads the trick in progress; after it, the winner
  int ledSuit = 0;      // suit of the first card of the trick in progress
  int bestRank = 0;     // the card winning the trick so far
  int bestSuit = 0;

  std::array<int, kSeats + 1> tricksWon{};  // [seat]
  int declarerTricks = 0;
  std::array<int, kSeats + 1> firstLedSuit{};  // [seat]: suit of its first lead, 0 before
  int endedEarly = 0;                          // 1 when a Null declarer took a trick before the tenth
};

}  // namespace skat
