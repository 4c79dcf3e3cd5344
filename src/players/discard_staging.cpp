/*
 * Swaps cards between the declarer's hand and the skat through the two staging slots, with rank 0
 * marking an empty place. The caller stages two cards, can check the number with stagedDiscards,
 * and then calls completeDiscard once.
 */
#include "players/discard_staging.h"

namespace skat {

namespace {

// The target is overwritten unseen, so callers pick an empty one. Equal places would erase the
// card.
void moveCard(GameState& state, CardPlace from, CardPlace to) {
  state.handRank[to.slot][to.holder] = state.handRank[from.slot][from.holder];
  state.handSuit[to.slot][to.holder] = state.handSuit[from.slot][from.holder];
  state.handRank[from.slot][from.holder] = 0;
  state.handSuit[from.slot][from.holder] = 0;
}

bool validPlace(CardPlace place) {
  if (place.holder < 1 || place.holder > kHolders || place.slot < 1) return false;
  // The skat offers only slots 1 and 2, so a staged card cannot be staged again.
  return place.slot <= (place.holder == kSkatHolder ? 2 : kSlots);
}

}  // namespace

bool stageDiscard(GameState& state, CardPlace place) {
  if (!validPlace(place) || state.handRank[place.slot][place.holder] == 0) return false;
  for (int slot = kFirstStagingSlot; slot <= kSecondStagingSlot; ++slot) {
    if (state.handRank[slot][kSkatHolder] != 0) continue;
    moveCard(state, place, {kSkatHolder, slot});
    return true;
  }
  return false;
}

int stagedDiscards(const GameState& state) {
  int count = 0;
  for (int slot = kFirstStagingSlot; slot <= kSecondStagingSlot; ++slot)
    if (state.handRank[slot][kSkatHolder] != 0) ++count;
  return count;
}

// The hand must be filled first, because that frees the skat slots for the staged cards. Say skat
// slot 1 and hand slot 4 were staged: skat slot 2 moves to hand slot 4, then slots 6 and 7 move to
// skat slots 1 and 2.
void completeDiscard(GameState& state, int declarer) {
  if (declarer < 1 || declarer > kSeats) return;
  for (int skatSlot = 1; skatSlot <= 2; ++skatSlot) {
    if (state.handRank[skatSlot][kSkatHolder] == 0) continue;
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (state.handRank[slot][declarer] != 0) continue;
      moveCard(state, {kSkatHolder, skatSlot}, {declarer, slot});
      break;
    }
  }
  for (int staged = kFirstStagingSlot; staged <= kSecondStagingSlot; ++staged) {
    if (state.handRank[staged][kSkatHolder] == 0) continue;
    for (int skatSlot = 1; skatSlot <= 2; ++skatSlot) {
      if (state.handRank[skatSlot][kSkatHolder] != 0) continue;
      moveCard(state, {kSkatHolder, staged}, {kSkatHolder, skatSlot});
      break;
    }
  }
}

}  // namespace skat
