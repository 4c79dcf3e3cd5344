// Which cards the open-handed solver tries at a node, and in which order: of
// cards that do the same work only one, and the likely best first, so that
// the search cuts off early.
#pragma once

#include <array>

#include "search/solver_position.h"

namespace skat::solver {

// The trick in progress.
struct TrickSoFar {
  CardMask onTable = 0;    // its cards
  int leadBit = -1;        // the card led, -1 before the lead
  int winnerSeat = -1;     // the seat whose card takes it so far
  CardMask lastLegal = 0;  // after the lead: the cards the last hand may play
};

// The trick of `pos` with `Count` cards on the table.
template <int Count>
TrickSoFar trickSoFar(const Position& pos) {
  TrickSoFar trick;
  if constexpr (Count == 0) return trick;
  trick.leadBit = pos.trick[0];
  trick.onTable = CardMask{1} << pos.trick[0];
  if constexpr (Count == 1) {
    trick.winnerSeat = pos.leader;
    trick.lastLegal = pos.game.legal(at(pos.hands, pos.seatAt(2)), trick.leadBit);
  } else {
    trick.onTable |= CardMask{1} << pos.trick[1];
    trick.winnerSeat = pos.game.winningBit(trick.leadBit, trick.onTable) == trick.leadBit ? pos.leader : pos.seatAt(1);
  }
  return trick;
}

// Of the cards `legal` of `player`, the card `Count` of the trick, the cards
// worth trying.
template <int Count>
CardMask choicesByPoints(const Position& pos, int player, CardMask legal, const TrickSoFar& trick);

// Puts the cards `legal` of `player` (the cards worth trying) into `moves`,
// the likely best first: the table's best card `tableMove` (-1: none), then
// by how the card serves the player's side. Returns their number.
template <int Count>
int orderMoves(const Position& pos, int player, CardMask legal, const TrickSoFar& trick, int tableMove,
               std::array<int, 10>& moves);

}  // namespace skat::solver
