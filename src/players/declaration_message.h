// The scroll message with which a computer declarer announces its game.
#pragma once

#include <string>

#include "rules/game_state.h"
#include "rules/text_ids.h"

namespace skat {

// The announcement of the game in trumpSuit and gameFlags: the suit's name
// and text 16, or text 17 for Grand, followed by text 23 for a Hand game or
// by text 18 and, with Schneider or Schwarz announced, text 19 or 20; text 21
// for Null and 22 for Null Ouvert, followed by text 23 when played Hand.
std::string declarationMessage(const GameState& state, int trumpSuit, int gameFlags);

}  // namespace skat
