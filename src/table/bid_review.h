// "Review BIDS made": what each seat's bid panel shows about the bidding of
// the hand, built from the bid history. The table puts the texts into the
// seats' bid panels, shows them over the table and hides them again.
#pragma once

#include <array>
#include <string>

#include "rules/game_state.h"

namespace skat::table {

inline constexpr const char* kBidReviewSeparator = "------------";

// [seat 1..4]: the lines of each seat's panel joined by "\n"; the sit-out
// seat's text is empty (its panel is not shown). Rounds 1, the first pass
// round and the one after it, and the last two rounds are shown.
std::array<std::string, 5> bidReviewTexts(const GameState& state);

}  // namespace skat::table
