#include "rules/hand_sort.h"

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
  const std::size_t groups = std::strlen(sequence);
  const bool lowFirst = (state.handOrder & kOrderLowToHigh) != 0;

  int placed = 0;
  std::size_t group = 0;
  std::size_t groupsWithoutCard = 0;  // guards against cards of no known suit
  while (placed < n && groupsWithoutCard <= groups) {
    const int suit = sequence[group] - '0';
    int pick = 0;
    for (int slot = placed + 1; slot <= kSlots; ++slot) {
      if (state.handRank[slot][holder] == 0 || state.handSuit[slot][holder] != suit) continue;
      const int rank = state.handRank[slot][holder];
      if (pick == 0 || (lowFirst ? rank < state.handRank[pick][holder] : rank > state.handRank[pick][holder]))
        pick = slot;
    }
    if (pick != 0) {
      ++placed;
      std::swap(state.handRank[pick][holder], state.handRank[placed][holder]);
      std::swap(state.handSuit[pick][holder], state.handSuit[placed][holder]);
      groupsWithoutCard = 0;
    } else {
      group = (group + 1) % groups;
      ++groupsWithoutCard;
    }
  }
}

}  // namespace skat
