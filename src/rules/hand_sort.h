// The display order of a hand: suits grouped in a sequence that depends on the
// game and the player's trump position, each suit high to low (or low to
// high). Sorting rewrites the slots themselves, so slot 1 is the leftmost
// card and the computer players see their hands in the same order.
#pragma once

#include "rules/game_state.h"

namespace skat {

// handOrder bits.
inline constexpr int kOrderLowToHigh = 1;
inline constexpr int kOrderTrumpPositionMask = 6;
inline constexpr int kOrderTrumpsLeft = 2;
inline constexpr int kOrderTrumpsRight = 4;

// Number of non-empty slots among 1..10.
int countCards(const GameState& state, int holder);

// The suit sequence for the current trumpSuit and trump position of handOrder.
const char* suitSequence(int trumpSuit, int handOrder);

// Sorts the slots of holder 1..4 in place: the cards fill slots 1..n in
// display order and the empty slots come last.
void sortHand(GameState& state, int holder);

}  // namespace skat
