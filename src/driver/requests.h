// Serving the requests of the windows at the driver's wait points: load a
// hand, abort the hand, visit the main menu.
#pragma once

#include "driver/driver_context.h"

namespace skat {

enum class AfterRequests {
  Continue,         // go on waiting where the driver was
  RunBiddingAgain,  // after the bidding: a visit or a cancelled load repeats it
};

// Tests the three flags in order: load, abort, main menu. A load that
// succeeds and an abort end the deal (DealInterrupted); a cancelled load and
// a main-menu visit return.
AfterRequests serveRequests(Driver& driver, WaitPoint point);

// The abort request alone, at the wait points where only it is served.
void serveAbort(Driver& driver, WaitPoint point);

// Abort Hand: clears the hand and ends the deal; scores stay.
[[noreturn]] void abortHand(Driver& driver);

// The main menu in the middle of a game; the table is restored afterwards.
void visitMainMenu(Driver& driver);

}  // namespace skat
