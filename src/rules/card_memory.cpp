/*
 * Resets all three void tables to the same starting state for a new hand.
 */
#include "rules/card_memory.h"

namespace skat {

void resetCardMemory(CardMemory& memory) {
  for (VoidTable* table : {&memory.knownVoid, &memory.assumedVoid, &memory.inferredVoid}) {
    *table = VoidTable{};
    // Row and column 0 stay 0.
    for (int seat = 1; seat <= kSeats; ++seat)
      for (int observer = 1; observer <= kSeats; ++observer) (*table)[0][seat][observer] = 1;
  }
}

}  // namespace skat
