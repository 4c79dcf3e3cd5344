// Shuffle and deal: moving the deal on to the next seat, and drawing every
// card at random from the undealt ones as its slot is filled.
#pragma once

#include "rules/game_state.h"
#include "rules/random_source.h"

namespace skat {

// The sit-out seat from the middlehand: seat 2 with three players; with four
// the seat opposite the middlehand (the dealer), or seat 1 instead of the
// human under neverSitOut.
void deriveSitOut(GameState& state);

// The first deal of a run: a middlehand drawn at random (0..4; the deal moves
// it on before the first cards are dealt) and its sit-out seat.
void chooseFirstMiddlehand(GameState& state, RandomSource& random);

// Clears what a hand leaves behind apart from the cards: the tricks, the
// bidding history, the declaration, the trump coding flags and the card memory.
void clearHandProgress(GameState& state);

// Clears the hands and skat and everything clearHandProgress clears.
void clearForNewDeal(GameState& state);

// Moves the middlehand to the next seat that is not the current sit-out seat
// and derives the new sit-out seat.
void moveDealOn(GameState& state);

// Builds the deck and deals ten cards to each playing seat, seat by seat and
// slot by slot; the two cards left go to the skat, the lower card number in
// skat slot 1.
void dealCards(GameState& state, RandomSource& random);

// Records the hands as dealt (players 0..5) for saved hands and the error log.
void recordDealtHands(GameState& state);

// A whole new deal: clear, move on, deal, sort the human's hand for display,
// cut Kontra back to its option and record the hands.
void newDeal(GameState& state, RandomSource& random);

}  // namespace skat
