// The trumps a seat holds and the sure tricks of its side suits, for a trial
// trump suit.
#pragma once

#include "rules/game_state.h"

namespace skat {

struct TrumpsAndSideTricks {
  int trumps = 0;
  int sideTricks = 0;
};

// Codes the seat's cards (and with withSkat the skat's) for trumpSuit 1..5,
// counts the trumps (with the skat's when withSkat) and sums sureTricks over
// the suits 1..4 other than excludedSuit. The cards and their coding flags
// are left exactly as they were.
TrumpsAndSideTricks trumpsAndSideTricks(GameState& state, int seat, int excludedSuit, int trumpSuit, bool withSkat);

}  // namespace skat
