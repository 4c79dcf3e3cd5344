// Keeping the computer players' card memory (knownVoid, assumedVoid,
// inferredVoid and, in Null, the declarer's missing ranks) up to date as
// the cards fall. The driver calls these after it has recorded the card in
// the hand and trick tables.
#pragma once

#include "rules/game_state.h"

namespace skat {

// After `seat` has played its card to `trick` (playedRank/playedSuit
// [trick][seat] set, trickLeader[trick] set): the seat is no longer void in
// the suit it played, a seat that did not follow is void in the led suit,
// an Ouvert declarer's empty suits are void for everybody, and an observer
// who can count that nobody else holds a suit marks it void for them. The
// seat that just played is never marked void in the suit it played here;
// that follows at the end of the trick when it is true.
void noteCardPlayed(GameState& state, int seat, int trick);

// After the last card of `trick`, with the winner decided: the winner's
// ruff, every suit that has run out, the inference that a seat which
// neither followed nor ruffed an opponent's rich trick has no trumps, and
// in Null the declarer's missing ranks.
void noteTrickComplete(GameState& state, int trick, int winner);

}  // namespace skat
