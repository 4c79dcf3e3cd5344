// The check that no card is lost or doubled: every one of the 32 cards lies
// in exactly one place, a hand (slots 1..10 of seats 1..4), the skat (slots
// 1 and 2), a trick, or set aside (the human's laid-away cards while the skat
// is exchanged).
#pragma once

#include <span>
#include <string>

#include "rules/game_state.h"
#include "rules/trump_coding.h"

namespace skat {

// Empty when every card is in exactly one place; otherwise what is wrong
// (a card missing, held twice, or not a card at all). `aside` cards are in
// natural coding.
std::string cardPlacementFault(const GameState& state, std::span<const CardCode> aside = {});

}  // namespace skat
