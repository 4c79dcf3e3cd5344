// A Null defender's card: its lead, and its card when following. The
// defenders win when the declarer takes a trick, so they keep their low
// cards to force him with and get rid of the high ones.
#pragma once

#include "rules/game_state.h"

namespace skat {

int nullDefenderLead(const GameState& state, int seat, int next, int partner);

int nullDefenderFollow(const GameState& state, int seat, int ledSuit, int bestRank, int bestSuit);

}  // namespace skat
