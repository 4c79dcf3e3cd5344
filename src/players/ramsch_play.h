// The Standard computer players' card play in a Ramsch, where every seat
// plays for itself and the most card points lose. By its own rules of thumb:
// lead cards that others are likely to beat, from short suits first so that
// the seat can shed its high cards on others' tricks later; keep the low
// cards of long suits as ways out; follow under the best card with the
// highest card that stays under it; take a trick only when forced, then with
// the highest card; go for every trick (a Durchmarsch) only with a hand that
// carries it, and stop another seat's Durchmarsch when that is cheap.
// The Expert seats play a Ramsch by these rules too for now.
#pragma once

#include "rules/game_state.h"

namespace skat {

// The slot (1..10) of the card that `seat` plays at `position` (1 leads, 2,
// 3) of the trick in progress of a Ramsch (hands in trump-order coding). The
// card is always in the seat's hand and follows suit when it can.
int chooseRamschCard(const GameState& state, int seat, int position);

// The seat's cards would take every remaining trick: each is the highest of
// its suit still out, so leading them one by one wins each. Only then does
// the seat play for a Durchmarsch.
bool ramschHandCarriesDurchmarsch(const GameState& state, int seat);

}  // namespace skat
