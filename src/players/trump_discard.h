// The computer declarer's discard in a suit game or Grand.
#pragma once

#include "rules/game_state.h"

namespace skat {

// Lays two of the declarer's twelve cards (hand and skat, in trump-order
// coding for state.trumpSuit) away into the skat. Trumps go only when no
// side-suit card is left.
//   With ten or more trumps the non-trumps go (then the lowest trumps).
//   Otherwise the short side suits (one or two cards, all of them beatable)
//   give up their high cards first (chooseShortSuitDiscards); then a short
//   suit that every card is lost in is blanked; then single low cards go from
//   the weakest side suits, keeping the guards of longer suits.
void discardForTrumpGame(GameState& state, int declarer);

}  // namespace skat
