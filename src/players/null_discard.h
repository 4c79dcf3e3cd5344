// The computer declarer's discard in Null and Null Ouvert.
#pragma once

#include "rules/game_state.h"

namespace skat {

// Lays two of the declarer's twelve cards (hand and skat, natural coding)
// away, one at a time: each time the highest card of the most dangerous suit
// (nullSuitDanger with the skat's cards counted) goes. Suits of five or more
// cards are left alone while a shorter suit is dangerous; on equal danger a
// suit that can be cleared by the cards still to go is preferred, then the
// shorter suit.
void discardForNullGame(GameState& state, int declarer);

}  // namespace skat
