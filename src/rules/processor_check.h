// The optimised build counts cards with the POPCNT instruction on x86-64,
// which every x86-64 processor since 2008 has. The programs ask first thing
// whether this processor has it, so that an older one gets a message
// instead of a crash.
#pragma once

#include <optional>
#include <string>

namespace skat {

// Why the program cannot run on this processor; nothing when it can.
std::optional<std::string> missingProcessorFeature();

}  // namespace skat
