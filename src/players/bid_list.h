// The program's list of legal bids.
#pragma once

#include "rules/game_state.h"

namespace skat {

// The lowest and highest bids of the list.
inline constexpr int kLowestBid = 18;
inline constexpr int kHighestBid = 192;

// The first legal bid at or above `value`: values below 18 count as 18 and
// values above 192 give 192. The list holds the values of the suit games and
// Grand that can occur (18, 20, 22, 23, 24, 27, ... 168, 192) and the value of
// a Null Ouvert Hand: 59, or 69 when ruleBits carries the 69 option (never
// both).
int nextValidBid(int value, int ruleBits);
int nextValidBid(const GameState& state, int value);

}  // namespace skat
