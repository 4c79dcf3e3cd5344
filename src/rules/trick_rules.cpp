/*
 * Answers questions about a trick from the hands and played cards in the state, without changing
 * them. A play is judged by the led suit and by whether the hand still holds it; the winner is
 * found by comparing cards from the leader onwards.
 */
#include "rules/trick_rules.h"

#include "rules/card_count.h"

namespace skat {

bool holdsSuit(const GameState& state, int holder, int suit) { return countSuit(state, holder, suit) > 0; }

bool isLegalPlay(const GameState& state, int seat, int slot, bool firstCard) {
  if (seat < 1 || seat > kSeats || slot < 1 || slot > kSlots || state.handRank[slot][seat] == 0) return false;
  if (firstCard) return true;
  return state.handSuit[slot][seat] == state.ledSuit || !holdsSuit(state, seat, state.ledSuit);
}

int trickWinner(const GameState& state, int trick, int bestRank, int bestSuit) {
  if (trick < 1 || trick > kTricks) return 0;
  for (int seat = 1; seat <= kSeats; ++seat)
    if (state.playedRank[trick][seat] == bestRank && state.playedSuit[trick][seat] == bestSuit && bestRank != 0)
      return seat;
  return 0;
}

BestCard bestCardOfTrick(const GameState& state, int trick) {
  BestCard best;
  if (trick < 1 || trick > kTricks) return best;
  int seat = state.trickLeader[trick];
  // Turn order matters, since each card is compared with the best one before it. Empty places are
  // skipped, so an unfinished trick yields its best card so far.
  for (int position = 0; position < 3 && seat >= 1 && seat <= kSeats; ++position) {
    const int rank = state.playedRank[trick][seat];
    const int suit = state.playedSuit[trick][seat];
    if (rank != 0 && (best.seat == 0 || beatsBestCard(rank, suit, best.rank, best.suit, state.trumpSuit)))
      best = {rank, suit, seat};
    seat = nextPlayingSeat(state, seat);
  }
  return best;
}

}  // namespace skat
