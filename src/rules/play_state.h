// Counters of the trick play that the computer players read.
#pragma once

#include <array>

#include "rules/cards.h"

namespace skat {

struct PlayState {
  // Tricks in which trumps were led (raised to 4 or 5 in the cases the card
  // play describes).
  int trumpLeads = 0;
  // Of the computer seat about to play, per suit 1..5: its cards, those that
  // an unseen card can beat, and those that two can beat.
  std::array<int, kSuitsWithGrand + 1> handSuitCount{};
  std::array<int, kSuitsWithGrand + 1> beatableCount{};
  std::array<int, kSuitsWithGrand + 1> beatableTwiceCount{};
  bool spitzeWon = false;  // the last trick fell to the Spitze card
  // From the start of a Null game's settlement until its closing pause has
  // run out; the table keeps the open hands as they are meanwhile.
  bool nullSettled = false;
};

}  // namespace skat
