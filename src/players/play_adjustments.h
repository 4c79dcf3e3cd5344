// Checks that may change the card a chain chose, applied in this order:
// the lead correction, the second-hand and third-hand corrections (suit
// games and Grand), then the Spitze guard (every game; it acts only on an
// announced Spitze). Each returns the slot to play, the chosen one when it
// has nothing to change.
#pragma once

#include "players/play_context.h"

namespace skat {

// A master led by the declarer, or by a defender with the declarer next:
// the lowest of the seat's equal masters in the suit goes first (in a side
// suit only one with the same points), so as to give nothing away.
int leadCorrection(const PlayContext& ctx, int slot);

// Second hand taking the trick with a master that the last player cannot
// beat (the partner, or an opponent who can neither follow nor ruff): of its
// equivalent winning cards in the suit, the one with the most points.
int secondHandCorrection(const PlayContext& ctx, int slot);

// Third hand taking the trick: of its equivalent winning cards in the suit
// (the same number of unseen higher cards), the one with the most points.
int thirdHandCorrection(const PlayContext& ctx, int slot);

// The declarer of an announced Spitze keeps the Spitze card for the last
// trick whenever the rules of play let him: another trump, or else the
// highest card of the side suit with the most cards still out.
int spitzeGuard(const PlayContext& ctx, int slot);

}  // namespace skat
