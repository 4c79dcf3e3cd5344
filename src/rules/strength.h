// How strongly a computer seat plays: "Standard", the players of the rules,
// or "Expert", the players that search sampled deals open-handed.
#pragma once

#include <array>

#include "rules/cards.h"

namespace skat {

enum class Strength { Standard = 0, Expert = 1 };

// [seat 1..4]; seat 4 counts only when the computer plays it (the simulator).
using SeatStrengths = std::array<Strength, kSeats + 1>;

}  // namespace skat
