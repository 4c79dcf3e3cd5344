// The skat program.
#include <cstdio>

#include "app/program_main.h"
#include "rules/processor_check.h"

// Runs the game only when the processor check names no missing feature; otherwise the message goes
// to stderr.
int main(int argc, char** argv) {
  if (const auto missing = skat::missingProcessorFeature()) {
    std::fprintf(stderr, "skat: %s\n", missing->c_str());
    return 1;
  }
  return skat::app::programMain(argc, argv);
}
