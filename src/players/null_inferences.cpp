/*
 * Keeps, per suit and defender, a bit set of ranks the declarer is believed not to hold. Completed
 * tricks add to it or reset it, and the query combines it with played cards, the observer's own
 * hand and the void notes.
 */
#include "players/null_inferences.h"

#include "players/null_hand.h"

namespace skat {

namespace {

// The 7 is bit 0 and the A bit 7; a rank below the 7 would make the shift count negative.
int rankBit(int rank) { return 1 << (rank - kSeven); }

// Bits of the ranks from `low` to `high`, both included.
int rankBits(int low, int high) {
  int bits = 0;
  for (int rank = low; rank <= high; ++rank)
    if (rank >= kSeven && rank <= kAce) bits |= rankBit(rank);
  return bits;
}

}  // namespace

void noteNullTrick(GameState& state, int trick) {
  const int declarer = state.declarerSeat;
  if (trick < 1 || trick > kTricks || declarer < 1 || declarer > kSeats) return;
  const int rank = state.playedRank[trick][declarer];
  const int suit = state.playedSuit[trick][declarer];
  const int leader = state.trickLeader[trick];
  if (rank < kSeven || rank > kAce || suit < 1 || suit > 4 || leader < 1 || leader > kSeats) return;

  // The best card of the trick when the declarer played.
  int bestBefore = 0;
  // When the declarer leads, the walk ends at once and the best stays 0. The step limit ends it if
  // his seat is never reached.
  for (int seat = leader, step = 0; seat != declarer && step < 3; seat = nextPlayingSeat(state, seat), ++step)
    if (state.playedSuit[trick][seat] == suit && state.playedRank[trick][seat] > bestBefore)
      bestBefore = state.playedRank[trick][seat];

  for (int observer = 1; observer <= kSeats; ++observer) {
    if (observer == declarer || observer == state.sitOutSeat) continue;
    int& lacks = state.declarerLacks[suit][observer];
    // The reset comes before the new marks, so what this trick shows is kept.
    if ((lacks & rankBit(rank)) != 0) lacks = 0;
    if (leader == declarer) {
      lacks |= rankBits(kSeven, rank - 1);
    } else if (suit == state.playedSuit[trick][leader] && rank < bestBefore) {
      // If the K was best and he follows with the 10, J and Q are marked. A discard from another
      // suit marks nothing.
      lacks |= rankBits(rank + 1, bestBefore - 1);
    }
  }
}

bool declarerMayHold(const GameState& state, int observer, int suit, int rank) {
  const int declarer = state.declarerSeat;
  if (declarer < 1 || declarer > kSeats || suit < 1 || suit > 4) return false;
  if (nullCardPlayed(state, rank, suit) || nullHoldsCard(state, observer, rank, suit)) return false;
  // An open hand settles the question, so the marks and void notes, which may be mistaken, are
  // passed over.
  if (nullHandOpenTo(state, observer)) return nullHoldsCard(state, declarer, rank, suit);
  if (observer < 1 || observer > kSeats) return true;
  if (state.knownVoid[suit][declarer][observer] != 0 || state.assumedVoid[suit][declarer][observer] != 0) return false;
  return (state.declarerLacks[suit][observer] & rankBit(rank)) == 0;
}

}  // namespace skat
