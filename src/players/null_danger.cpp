#include "players/null_danger.h"

#include <algorithm>
#include <vector>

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

  std::vector<int> ranks;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const CardCode card = naturalCardAt(state, seat, slot);
    if (card.rank != 0 && card.suit == suit) ranks.push_back(card.rank);
  }
  if (seat == state.declarerSeat && focus == kDangerWithSkat) {
    for (int slot = 1; slot <= 2; ++slot) {
      const CardCode card = naturalCardAt(state, kSkatHolder, slot);
      if (card.rank != 0 && card.suit == suit) ranks.push_back(card.rank);
    }
  }
  std::sort(ranks.begin(), ranks.end());

  // Cards of the suit that are gone: everything in the trick tables.
  std::vector<int> played;
  for (int trick = 1; trick <= kTricks; ++trick) {
    for (int player = 1; player <= kSeats; ++player) {
      if (state.playedRank[trick][player] == 0) continue;
      const CardCode card = naturalCard(state, state.playedRank[trick][player], state.playedSuit[trick][player]);
      if (card.suit == suit) played.push_back(card.rank);
    }
  }

  int own = 0;
  for (int b : ranks) {
    const int playedBelow = static_cast<int>(std::count_if(played.begin(), played.end(), [b](int r) { return r < b; }));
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
