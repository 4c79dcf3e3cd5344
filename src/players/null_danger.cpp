#include "players/null_danger.h"

#include <algorithm>

#include "rules/played_cards.h"
#include "rules/trump_coding.h"

namespace skat {

NullDanger nullSuitDanger(const GameState& state, int seat, int suit, int focus) {
  NullDanger result;
  if (seat < 1 || seat > kSeats || suit < 1 || suit > 4) return result;

  if (seat != kHumanSeat) {
    bool othersVoid = true;
    for (int other = 1; other <= kSeats && othersVoid; ++other) {
      if (other == seat || other == state.sitOutSeat) continue;
      othersVoid = state.knownVoid[suit][other][seat] != 0;
    }
    if (othersVoid) return result;
  }

  // The seat's ranks of the suit and the ranks already played, as bit masks
  // (a card's rank is its bit); walking the bits upward walks the cards from
  // the lowest.
  unsigned heldMask = 0;
  auto take = [&](int holder, int slot) {
    const CardCode card = naturalCardAt(state, holder, slot);
    if (card.rank >= kSeven && card.rank <= kAce && card.suit == suit) heldMask |= 1u << card.rank;
  };
  for (int slot = 1; slot <= kSlots; ++slot) take(seat, slot);
  if (seat == state.declarerSeat && focus == kDangerWithSkat)
    for (int slot = 1; slot <= 2; ++slot) take(kSkatHolder, slot);

  unsigned playedMask = 0;
  const int lastTrick = state.trickNumber > kTricks ? kTricks : state.trickNumber;
  for (int trick = 1; trick <= lastTrick; ++trick) {
    for (int player = 1; player <= kSeats; ++player) {
      if (state.playedRank[trick][player] == 0) continue;
      const CardCode card = naturalCard(state, state.playedRank[trick][player], state.playedSuit[trick][player]);
      if (card.suit == suit && card.rank >= kSeven && card.rank <= kAce) playedMask |= 1u << card.rank;
    }
  }

  int own = 0;
  for (int b = kSeven; b <= kAce; ++b) {
    if ((heldMask & (1u << b)) == 0) continue;
    const int playedBelow = countBits(playedMask & ((1u << b) - 1u));
    const int lower = b - kSeven - playedBelow;
    if (focus > 3 && b == focus) {
      result.danger = std::max(0, lower - 2 * own);
      result.length = own;
      return result;
    }
    if (2 * own < lower) {
      result.danger = std::max(result.danger, lower - 2 * own);
    } else if (own == result.safeLow) {
      ++result.safeLow;
    }
    ++own;
  }
  result.length = own;
  return result;
}

}  // namespace skat
