// The screen-orientation check of every polling loop: when the screen has
// been turned between landscape and portrait, the human may have the game
// restarted for the new shape, continuing with the same hand.
#pragma once

#include "driver/driver_context.h"

namespace skat {

void checkOrientation(Driver& driver);

}  // namespace skat
