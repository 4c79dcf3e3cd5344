#include "rules/hand_sort.h"

#include <array>
#include <cstring>
#include <utility>

namespace skat {

int countCards(const GameState& state, int holder) {
  if (holder < 1 || holder > kHolders) return 0;
  int count = 0;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (state.handRank[slot][holder] != 0) ++count;
  return count;
}

const char* suitSequence(int trumpSuit, int handOrder) {
  static const char* const kLeft[] = {"13245", "15324", "25314", "35142", "45132", "51324"};
  static const char* const kRight[] = {"13245", "32451", "31452", "14253", "13254", "13245"};
  if (trumpSuit < 0 || trumpSuit > kGrandTrumps) trumpSuit = 0;
  switch (handOrder & kOrderTrumpPositionMask) {
    case kOrderTrumpsLeft: return kLeft[trumpSuit];
    case kOrderTrumpsRight: return kRight[trumpSuit];
    default: return "13245";
  }
}

void sortHand(GameState& state, int holder) {
  if (holder < 1 || holder > kSeats) return;
  const int n = countCards(state, holder);
  const char* sequence = suitSequence(state.trumpSuit, state.handOrder);
  const bool lowFirst = (state.handOrder & kOrderLowToHigh) != 0;

  // Every card goes to the front in the order of its suit's group, and within
  // it by rank: each step brings the card with the smallest key among the
  // slots not yet placed to the next place (the first slot of equal keys).
  // Cards of no suit of the sequence and empty slots are never brought.
  constexpr int kNotPlaced = 1 << 30;
  // The place of each suit digit 0..9 in the sequence (-1: not in it).
  std::array<int, 10> group{};
  group.fill(-1);
  for (int place = static_cast<int>(std::strlen(sequence)) - 1; place >= 0; --place)
    group[static_cast<std::size_t>(sequence[place] - '0')] = place;
  std::array<int, kSlots + 1> key{};
  for (int slot = 1; slot <= kSlots; ++slot) {
    key[slot] = kNotPlaced;
    const int rank = state.handRank[slot][holder];
    const int suit = state.handSuit[slot][holder];
    if (rank == 0 || suit < 0 || suit > 9 || group[static_cast<std::size_t>(suit)] < 0) continue;
    key[slot] = group[static_cast<std::size_t>(suit)] * 256 + (lowFirst ? rank : 255 - rank);
  }
  for (int placed = 1; placed <= n; ++placed) {
    int pick = placed;
    for (int slot = placed + 1; slot <= kSlots; ++slot)
      if (key[slot] < key[pick]) pick = slot;
    if (key[pick] == kNotPlaced) break;
    std::swap(key[pick], key[placed]);
    std::swap(state.handRank[pick][holder], state.handRank[placed][holder]);
    std::swap(state.handSuit[pick][holder], state.handSuit[placed][holder]);
  }
}

}  // namespace skat
