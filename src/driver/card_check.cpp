/*
 * Gathers the human's cards laid away so far and hands them to the placement check, whose fault
 * text, if not empty, ends the program.
 */
#include "driver/card_check.h"

#ifndef NDEBUG

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "rules/card_placement.h"

namespace skat {

void checkCardPlacement(const Driver& driver, bool discarding) {
  const GameState& s = driver.state;
  std::vector<CardCode> aside;
  if (discarding)
    for (std::size_t k = 1; k <= 2; ++k) {
      const CardCode stored{driver.progress.discardRank[k], driver.progress.discardSuit[k]};
      // Rank 0 is an empty place and stays unconverted.
      aside.push_back(s.trumpCoded[kHumanSeat] && stored.rank != 0 ? fromTrumpOrder(stored) : stored);
    }
  const std::string fault = cardPlacementFault(s, aside);
  if (fault.empty()) return;
  std::fprintf(stderr, "card check failed in trick %d: %s\n", s.trickNumber, fault.c_str());
  std::abort();
}

}  // namespace skat

#endif
