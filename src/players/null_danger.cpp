#include "players/null_danger.h"

#include <algorithm>
#include <array>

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

  // The seat's ranks of the suit, lowest first, and the ranks already played.
  std::array<int, 12> ranks{};
  int held = 0;
  auto take = [&](int holder, int slot) {
    const CardCode card = naturalCardAt(state, holder, slot);
    if (card.rank != 0 && card.suit == suit && held < static_cast<int>(ranks.size())) ranks[static_cast<std::size_t>(held++)] = card.rank;
  };
  for (int slot = 1; slot <= kSlots; ++slot) take(seat, slot);
  if (seat == state.declarerSeat && focus == kDangerWithSkat)
    for (int slot = 1; slot <= 2; ++slot) take(kSkatHolder, slot);
  std::sort(ranks.begin(), ranks.begin() + held);

  unsigned playedMask = 0;
  for (int trick = 1; trick <= kTricks; ++trick) {
    for (int player = 1; player <= kSeats; ++player) {
      if (state.playedRank[trick][player] == 0) continue;
      const CardCode card = naturalCard(state, state.playedRank[trick][player], state.playedSuit[trick][player]);
      if (card.suit == suit && card.rank >= kSeven && card.rank <= kAce) playedMask |= 1u << card.rank;
    }
  }

  int own = 0;
  for (int i = 0; i < held; ++i) {
    const int b = ranks[static_cast<std::size_t>(i)];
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
