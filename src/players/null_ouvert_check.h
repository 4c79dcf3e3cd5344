// A defender's reading of one suit against the open hand of a Null Ouvert
// declarer.
#pragma once

#include "rules/game_state.h"

namespace skat {

inline constexpr int kOuvertNoUse = 0;
inline constexpr int kOuvertForceLater = 1;  // some card of the declarer can be forced in later rounds
inline constexpr int kOuvertForceMaybe = 2;  // the lead forces him now unless the partner has to go over him
inline constexpr int kOuvertForceNow = 3;    // the lead forces him now whatever the partner holds

// How well leading the seat's lowest card of the suit works against the
// declarer's open hand (one of the values above). 0 for the declarer, the
// sit-out seat, other Null games, the first trick, a suit the declarer or
// the seat does not hold. `next` and `partner` are the seat's neighbour
// after it and its partner.
int nullOuvertSuitCheck(const GameState& state, int seat, int suit, int next, int partner);

}  // namespace skat
