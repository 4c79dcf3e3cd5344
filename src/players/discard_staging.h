// Laying two cards away. The computer declarer first puts the two cards it
// lays away into skat slots 6 and 7, so that the skat's own two cards stay
// where they are while it chooses; at the end the cards left in skat slots
// 1 and 2 fill the gaps in its hand and the two staged cards become the skat.
#pragma once

#include "rules/game_state.h"

namespace skat {

inline constexpr int kFirstStagingSlot = 6;
inline constexpr int kSecondStagingSlot = 7;

// A card among the declarer's twelve: its holder (the seat or the skat) and slot.
struct CardPlace {
  int holder = 0;
  int slot = 0;
  bool operator==(const CardPlace&) const = default;
};

// Moves the card to the first free staging slot (copying rank and suit and
// emptying its place). False when the place is empty or both staging slots
// are taken.
bool stageDiscard(GameState& state, CardPlace place);

// Cards now in the staging slots.
int stagedDiscards(const GameState& state);

// The declarer's empty hand slots take the cards left in skat slots 1 and 2;
// then the staged cards move to skat slots 1 and 2.
void completeDiscard(GameState& state, int declarer);

}  // namespace skat
