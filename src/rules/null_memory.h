// What the defenders have worked out about the declarer's hand in a Null
// game, beyond the void tables of the card memory.
#pragma once

#include "rules/cards.h"
#include "rules/tables.h"

namespace skat {

struct NullMemory {
  // [suit 1..4][observer 1..4]: bit (rank - 7) of a natural rank is set when
  // the observer takes the declarer to hold no card of that rank in the
  // suit. A run of bits from the 7 up is the rank below which the declarer
  // is taken to hold nothing.
  Table2<int, 5, kSeats + 1> declarerLacks{};
};

}  // namespace skat
