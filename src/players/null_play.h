// Card play of a computer seat in the four Null games.
#pragma once

#include "rules/game_state.h"

namespace skat {

// The slot (1..10) of the card that `seat` plays at `position` (1 leads, 2,
// 3) in a Null game. `next`, `partner` and `previous` are the seat's
// neighbours (seatNeighbours); ledSuit, bestRank and bestSuit describe the
// trick so far (natural coding) when position > 1. Reads the hands, the
// trick tables of the trick in progress, the card memory and the Null
// memory. The card returned always follows suit when the seat can.
int skate_misplay(const GameState& state, int position, int seat, int next, int partner, int previous, int ledSuit,
                  int bestRank, int bestSuit);

}  // namespace skat
