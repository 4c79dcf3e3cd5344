// The texts that tell how a Ramsch came out, in the game's language: the
// short line ("Ramsch: Bob loses 47") and the message with every seat's
// card points and tricks.
#pragma once

#include <string>

#include "rules/game_state.h"
#include "rules/ramsch_score.h"

namespace skat {

// "Ramsch: " with the losing seats and their loss, or the Durchmarsch seat
// and its win.
std::string ramschResultLine(const GameState& state, const RamschScore& score);

// The line above, then each playing seat's card points and tricks, then the
// Jungfrau doubling when there was one.
std::string ramschResultMessage(const GameState& state, const RamschTally& tally, const RamschScore& score);

}  // namespace skat
