// The game's entry routine: start-up, then one pass of the main loop per
// deal until the program ends.
#pragma once

#include "driver/driver_context.h"

namespace skat {

// Starts the game and plays until the windows end the program (or stop
// dealing). Returns 0, or 1 after a fatal error has been reported.
int runGame(Driver& driver);

// One deal from the shuffle to the end of the hand. `restored`: the cards of
// a loaded hand are already in place.
void playDeal(Driver& driver, bool restored);

}  // namespace skat
