// A series the program ends in the middle of (File > Exit, the close box, the
// main menu's quit, a restart) is kept in the data folder, and the next
// start's main menu offers to continue it.
#pragma once

#include <string>

#include "app/program_flow.h"
#include "driver/driver_context.h"

namespace skat::app {

// Before the first main menu: a kept series is offered; a damaged one is
// reported once and forgotten.
void offerKeptSeries(ProgramFlow& flow, const std::string& dataFolder);

// After the game has ended: keeps the series in progress (a new hand dealt
// from `random` when the last one is over), or forgets a finished one; a
// file that cannot be written is reported.
void keepSeries(const Driver& driver, RandomSource& random);

}  // namespace skat::app
