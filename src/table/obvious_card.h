// The card Escape plays for the human when there is only one sensible
// choice: the one card of the led suit, or, when every card left is of one
// suit, the highest or lowest of it.
#pragma once

#include "rules/game_state.h"

namespace skat::table {

// The card number 1..32 of the obvious card of the human's hand, or 0.
// `leading`: the human leads the trick.
int obviousCard(const GameState& state, bool leading);

}  // namespace skat::table
