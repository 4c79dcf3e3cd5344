// The computer players' declaration step as the driver runs it for every
// declarer: it codes the hands for the declared game and, for a computer
// declarer, takes up the skat or plays Hand, lays away and announces.
#pragma once

#include "driver/driver_context.h"

namespace skat {

void runComputerDeclarer(Driver& driver);

}  // namespace skat
