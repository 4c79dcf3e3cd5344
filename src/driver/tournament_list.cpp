/*
 * Writes one row per deal into state.listSheet and, for a settled game, adds the row's points to
 * the running scores.
 */
#include "driver/tournament_list.h"

#include <algorithm>

#include "driver/kontra.h"
#include "rules/list_scoring.h"
#include "rules/scores.h"

namespace skat {

namespace {

// Rows from the current deal onward go first: replaying deal 5 with rows 1 to 7 present leaves 1
// to 4, and the caller appends the new 5.
ListDeal rowOfDeal(GameState& s) {
  // A hand played again (replayed or loaded) takes the place of its row.
  std::erase_if(s.listSheet, [&](const ListDeal& row) { return row.number >= s.dealCount; });
  ListDeal row;
  row.number = s.dealCount;
  row.dealer = dealerSeat(s);
  row.sitOut = s.sitOutSeat;
  return row;
}

}  // namespace

int dealerSeat(const GameState& s) { return s.playerCount == 4 ? s.sitOutSeat : rearhandSeat(s); }

void enterGameOnList(GameState& s, int value, bool won) {
  ListDeal row = rowOfDeal(s);
  row.declarer = s.declarerSeat;
  row.trumpSuit = s.trumpSuit;
  row.gameFlags = s.gameFlags;
  row.value = value;
  row.won = won;
  row.kontraFactor = kontraFactor(s);
  row.points = listPointsBySeat(listScore(value, won, s.playerCount), s.declarerSeat, s.sitOutSeat);
  for (int seat = 1; seat <= kSeats; ++seat) {
    int& score = s.scoreHistory[static_cast<std::size_t>(seat)];
    // Only the running score is capped; the row keeps its full points.
    score = std::clamp(score + row.points[static_cast<std::size_t>(seat)], -kScoreCap, kScoreCap);
  }
  s.listSheet.push_back(row);
}

// No declarer, value or points are filled in, and no score moves.
void enterThrownInOnList(GameState& s) { s.listSheet.push_back(rowOfDeal(s)); }

}  // namespace skat
