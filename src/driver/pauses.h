// The driver's waiting: timed pauses in units of displayDelay and the passes
// of its polling loops. Every pass checks the screen orientation, yields to
// the windows and sleeps 10 ms; a request from the windows ends a pause.
#pragma once

#include "driver/driver_context.h"

namespace skat {

// Pauses factor x displayDelay seconds; ends early on a request, or when the
// clock passes midnight.
void timedPause(Driver& driver, double factor);

// Waits until `seconds` have passed since `start` (a clock reading), with the
// same early ends as timedPause.
void pauseUntil(Driver& driver, double start, double seconds);

// One pass of a polling loop: orientation check, yield, 10 ms sleep.
void pollPass(Driver& driver);

// Waits while the talk bubble is open.
void waitForTalkBubble(Driver& driver);

}  // namespace skat
