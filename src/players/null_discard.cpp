#include "players/null_discard.h"

#include "players/discard_staging.h"
#include "players/null_danger.h"

namespace skat {

namespace {

// The suit whose highest card goes next, with `toGo` cards still to put away.
int mostDangerousSuit(const GameState& state, int declarer, int toGo) {
  int kept = 0;
  NullDanger keptDanger;
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    const NullDanger d = nullSuitDanger(state, declarer, suit, kDangerWithSkat);
    if (d.length >= 5 || d.danger <= 0) continue;
    bool take = kept == 0 || d.danger > keptDanger.danger;
    if (!take && d.danger == keptDanger.danger)
      take = d.length == toGo || (keptDanger.length != toGo && keptDanger.length >= d.length);
    if (take) {
      kept = suit;
      keptDanger = d;
    }
  }
  if (kept != 0) return kept;
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    const NullDanger d = nullSuitDanger(state, declarer, suit, kDangerWithSkat);
    if (d.length == 0) continue;
    if (kept == 0 || d.danger > keptDanger.danger || (d.danger == keptDanger.danger && d.length < keptDanger.length)) {
      kept = suit;
      keptDanger = d;
    }
  }
  return kept;
}

// The highest card of the suit among hand and skat; the skat's card when it is
// higher than the hand's highest.
CardPlace highestOf(const GameState& state, int declarer, int suit) {
  CardPlace best;
  int bestRank = 0;
  const auto look = [&](int holder, int lastSlot) {
    for (int slot = 1; slot <= lastSlot; ++slot) {
      const int rank = state.handRank[slot][holder];
      if (rank != 0 && state.handSuit[slot][holder] == suit && rank > bestRank) {
        best = {holder, slot};
        bestRank = rank;
      }
    }
  };
  look(declarer, kSlots);
  look(kSkatHolder, 2);
  return best;
}

}  // namespace

void discardForNullGame(GameState& state, int declarer) {
  if (declarer < 1 || declarer > kSeats) return;
  for (int toGo = 2; toGo >= 1; --toGo) {
    const int suit = mostDangerousSuit(state, declarer, toGo);
    if (suit == 0) break;
    stageDiscard(state, highestOf(state, declarer, suit));
  }
  completeDiscard(state, declarer);
}

}  // namespace skat
