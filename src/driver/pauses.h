// The driver's waiting: timed pauses in units of displayDelay and the passes
// of its waits. Every pass of a pause checks the screen orientation, yields
// to the windows and sleeps 10 ms; a request from the windows ends a pause.
// Waits on the human sleep until the windows handle an event.
#pragma once

#include "driver/driver_context.h"

namespace skat {

// Pauses factor x displayDelay seconds; ends early on a request, or when the
// clock passes midnight.
void timedPause(Driver& driver, double factor);

// Waits until `seconds` have passed since `start` (a clock reading), with the
// same early ends as timedPause.
void pauseUntil(Driver& driver, double start, double seconds);

// Lets the windows handle what is waiting (loop.yield). The windows may
// change any table meanwhile (a review, a recalled skat), so the state's card
// mirror is dropped first.
void yieldToWindows(Driver& driver);

// Sleeps until the windows have handled an event or kHumanWaitBoundMs have
// passed (loop.waitForEvent), dropping the card mirror first.
void waitForWindows(Driver& driver);

// How long one pass of a wait on the human sleeps at most when nothing
// happens in the windows.
inline constexpr int kHumanWaitBoundMs = 100;

// One pass of a wait on the human: the orientation check, then a sleep until
// the windows have handled an event or kHumanWaitBoundMs have passed. It
// keeps no processor busy while a person thinks.
void humanWaitPass(Driver& driver);

// Waits while the talk bubble is open (its own timer closes it).
void waitForTalkBubble(Driver& driver);

// Waits while a card movement of the table runs; a request ends it at once.
void waitForAnimation(Driver& driver);

}  // namespace skat
