// Following suit and the winner of a trick. With the trump-order coding every
// jack carries the trump suit, so both are plain comparisons of codes; in Null
// no card is a trump and a jack belongs to its printed suit.
#pragma once

#include "rules/game_state.h"

namespace skat {

// The holder has a card of the suit in any non-empty slot 1..10.
bool holdsSuit(const GameState& state, int holder, int suit);

// The card in the seat's slot may be played on the trick in progress:
// it leads the trick, follows the led suit, or the seat has none of it.
// `firstCard` tells that the trick is still empty.
bool isLegalPlay(const GameState& state, int seat, int slot, bool firstCard);

// A card played later in the trick becomes the best card: same suit as the
// best card and higher, or a trump on a best card that is not a trump.
inline bool beatsBestCard(int rank, int suit, int bestRank, int bestSuit, int trumpSuit) {
  if (suit == bestSuit) return rank > bestRank;
  return trumpSuit != 0 && suit == trumpSuit && bestSuit != trumpSuit;
}

// The seat whose card in `trick` equals the best card (same rank and suit),
// 0 when none does.
int trickWinner(const GameState& state, int trick, int bestRank, int bestSuit);

// The best card of the cards played in `trick`, starting from the leader and
// following the turn order of the seating.
struct BestCard {
  int rank = 0;
  int suit = 0;
  int seat = 0;
};
BestCard bestCardOfTrick(const GameState& state, int trick);

}  // namespace skat
