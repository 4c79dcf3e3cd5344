// Names of ranks and suits for messages, the score lines and tool tips, in
// the current language and card design.
#pragma once

#include <string>

#include "rules/game_state.h"

namespace skat {

// "7", "8", "9", "10", then Jack/Queen/King/Ace (Bauer/Dame/König/Daus in
// German). Natural ranks; any rank above 14 (a jack in trump order) is a jack.
std::string rankName(const GameState& state, int rank);

// English: diamonds, hearts, spades, clubs. German with modern German cards:
// texts 6..9 of the text table; German otherwise: Schellen, Herz, Grün, Eichel.
std::string suitName(const GameState& state, int suit);

}  // namespace skat
