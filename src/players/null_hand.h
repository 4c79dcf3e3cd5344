// Small queries over a hand in a Null game (natural coding, Null order
// 7 8 9 10 J Q K A, no trumps). Slot queries answer 0 when there is no such
// card.
#pragma once

#include "rules/game_state.h"

namespace skat {

int nullLowestSlot(const GameState& state, int seat, int suit);
int nullHighestSlot(const GameState& state, int seat, int suit);
// The seat's highest card of the suit below `rank`, and lowest above it.
int nullHighestBelow(const GameState& state, int seat, int suit, int rank);
int nullLowestAbove(const GameState& state, int seat, int suit, int rank);

// The card has been played in this hand.
bool nullCardPlayed(const GameState& state, int rank, int suit);

// The seat holds the card.
bool nullHoldsCard(const GameState& state, int seat, int rank, int suit);

// Cards of the suit below `rank` that the observer cannot place: not
// played, not in its hand and, for a declarer who took the skat, not in the
// skat.
int nullUnseenBelow(const GameState& state, int observer, int suit, int rank);

// The danger of the seat's suit (as nullSuitDanger measures it, without the
// skat) once the card of `removedRank` has left the hand; 0 for no card.
int nullDangerWithout(const GameState& state, int seat, int suit, int removedRank);

// The declarer of a Null Ouvert game, after the first trick, from the view
// of another seat: its hand lies open on the table.
bool nullHandOpenTo(const GameState& state, int observer);

}  // namespace skat
