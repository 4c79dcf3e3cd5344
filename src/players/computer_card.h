// The one call the trick-play driver makes for a computer seat's card, and
// the refresh of the seat's per-suit counts that it rests on.
//
// What the driver keeps for these routines (besides the hands, trumpSuit,
// gameFlags, declarerSeat and sitOutSeat):
// - trickNumber, and trickLeader[trickNumber] at the start of each trick;
// - every card already played to the trick in the trick tables, with
//   ledSuit, bestRank and bestSuit updated after each card;
// - trumpLeads: 0 at the start of the hand; at the start of a trick in Grand
//   or Null raised to 5 once the declarer has led a trick; +1 after every
//   trick whose led suit was the trump suit;
// - the card memory: noteCardPlayed after each recorded card and
//   noteTrickComplete after each trick (card_memory_update.h).
#pragma once

#include "rules/game_state.h"
#include "rules/played_cards.h"
#include "rules/random_source.h"

namespace skat {

// Counts the seat's cards per suit 1..5 (handSuitCount) and those with one
// or more (beatableCount) and two or more (beatableTwiceCount) unseen higher
// cards. A declarer in a suit game or Grand who takes both defenders to be
// out of trumps sets trumpLeads to 4.
void refreshSuitCounts(GameState& state, int seat);
// The same with a snapshot of the cards taken since the last change.
void refreshSuitCounts(GameState& state, int seat, const PlayedCards& played);

// The slot (1..10) of the card that computer `seat` plays at `position`
// (1 leads, 2, 3) of the trick in progress: refreshes the counts, asks the
// Null play or the suit and Grand play, then applies the corrections (lead,
// second hand, third hand) and the Spitze guard. The card is always in the
// seat's hand and follows suit when it can.
int chooseComputerCard(GameState& state, RandomSource& random, int seat, int position);

// The corrections and the Spitze guard alone, for a card already chosen.
int correctChosenCard(GameState& state, RandomSource& random, int seat, int position, int slot);

}  // namespace skat
