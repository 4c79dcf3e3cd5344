/*
 * Asks the running processor for POPCNT only when an x86 build was compiled to use it; other
 * builds report nothing.
 */
#include "rules/processor_check.h"

namespace skat {

std::optional<std::string> missingProcessorFeature() {
#if defined(__POPCNT__) && (defined(__x86_64__) || defined(__i386__))
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("popcnt"))
    return std::string(
        "this build needs a processor with the POPCNT instruction (every x86-64 processor since 2008 has it)");
#endif
  return std::nullopt;
}

}  // namespace skat
