// The Null declarer's card: his lead, and his card when following.
#pragma once

#include "rules/game_state.h"

namespace skat {

// The declarer leads. He never exchanges a card with the skat during play.
int nullDeclarerLead(const GameState& state, int seat);

// The declarer follows at `position` 2 or 3: the highest card that stays
// under the best card; when he cannot stay under, his lowest card in second
// place (the last player may still have to go over it) and his highest in
// third; void in the led suit, his most dangerous card.
int nullDeclarerFollow(const GameState& state, int seat, int position, int ledSuit, int bestRank);

}  // namespace skat
