// What each computer player has learnt about the other hands.
#pragma once

#include "rules/cards.h"
#include "rules/tables.h"

namespace skat {

// [suit 0..5][seat 0..4][observer 0..4], 0 or 1.
using VoidTable = Table3<int, kSuitsWithGrand + 1, kSeats + 1, kSeats + 1>;

struct CardMemory {
  VoidTable knownVoid{};     // the observer knows the seat holds no card of the suit
  VoidTable assumedVoid{};   // the observer plays as if the seat held none that matters
  VoidTable inferredVoid{};  // a second inference level, kept with the assumed one
};

// Clears the memory for a new hand: everything 0, suit 0 marked void for
// every seat and observer.
void resetCardMemory(CardMemory& memory);

}  // namespace skat
