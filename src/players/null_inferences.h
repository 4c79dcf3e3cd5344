// What the defenders of a Null game work out about the declarer's hand from
// the way he plays, kept in the Null memory (declarerLacks).
#pragma once

#include "rules/game_state.h"

namespace skat {

// After a complete Null trick (called by noteTrickComplete):
// - a declarer who leads a card is taken to hold nothing lower in the suit
//   (a Null declarer leads from the bottom);
// - a declarer who follows under the best card is taken to hold nothing
//   between his card and it (he plays the highest card that stays under);
// - a card played against an earlier inference clears the inferences in
//   that suit, which have proved wrong.
void noteNullTrick(GameState& state, int trick);

// The observer (a defender) can still think the declarer holds the card:
// not played, not in the observer's hand, the declarer not void in the suit
// and not taken to lack the card. Once a Null Ouvert hand lies open, only
// the cards really in it.
bool declarerMayHold(const GameState& state, int observer, int suit, int rank);

}  // namespace skat
