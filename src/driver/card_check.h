// The driver's check, in debug and sanitizer builds, that no card was lost or
// doubled after every card played, card laid away and skat recalled. A fault
// is reported on the error stream and stops the program at once.
#pragma once

#include "driver/driver_context.h"

namespace skat {

#ifdef NDEBUG
inline void checkCardPlacement(const Driver&, bool = false) {}
#else
// `discarding`: the human's cards laid away so far are held by the driver.
void checkCardPlacement(const Driver& driver, bool discarding = false);
#endif

}  // namespace skat
