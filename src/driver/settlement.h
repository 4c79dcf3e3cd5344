// The settlement of a hand: won or lost, the value that counts (Schneider,
// Schwarz, announcements, Ouvert, Spitze, Kontra and Re, the overbid rule),
// the result message, and the declarer's running score.
#pragma once

#include "driver/driver_context.h"

namespace skat {

// Settles the hand just played and changes the declarer's score, capped at
// -9999 and 9999.
HandResult settleHand(Driver& driver);

}  // namespace skat
