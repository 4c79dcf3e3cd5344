// Which cards of the short side suits a declarer lays away.
#pragma once

#include "rules/game_state.h"

namespace skat {

struct ShortSuitDiscards {
  int slot1 = 0;
  int holder1 = 0;  // the seat or the skat (5); 0 when no card was chosen
  int slot2 = 0;
  int holder2 = 0;
};

// Picks up to two cards from up to three short side suits (0 = no suit) of
// the seat's hand and the skat, in the coding in force. The cards are seen as
// six piles: the seat's cards of suit1, suit2, suit3, then the skat's.
//   High cards first: the highest queen, king or ten on top of a pile (never
//   an ace), the first pile winning a tie; then the same once more with that
//   pile's next card on top. Two finds are the pair.
//   Otherwise low cards: scanning the piles in order, a pile is taken when its
//   top card is below the lowest card of the pile taken before (so a pile
//   lying wholly below the others wins); the card is that pile's lowest.
//   After a high card, the pile it came from is passed over; after a low
//   card, the scan runs once more over the piles without it.
ShortSuitDiscards chooseShortSuitDiscards(const GameState& state, int seat, int suit1, int suit2, int suit3);

}  // namespace skat
