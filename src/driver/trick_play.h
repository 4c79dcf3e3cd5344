// The ten tricks: whose turn it is, the computer seats' cards, the human's
// card checked against following suit, the trick's winner, an Ouvert
// declarer's hand laid open, and the hand's end after the tenth trick or a
// Null declarer's first trick.
#pragma once

#include "driver/driver_context.h"

namespace skat {

// Plays the hand from the first lead to its settlement; afterwards
// trickNumber and endedEarly tell how far it went.
void playTricks(Driver& driver);

}  // namespace skat
