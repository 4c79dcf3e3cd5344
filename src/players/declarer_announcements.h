// What a computer declarer announces once its hand is settled: Schwarz,
// Schneider or Spitze.
#pragma once

#include "players/announcer.h"
#include "rules/game_state.h"

namespace skat {

// For a declared suit game or Grand (hands coded, discard done):
//   Schwarz: a cowboy with a plan score above 149 who holds the three top
//     jacks among hand and skat, unless its trumps and side tricks plainly
//     fall short of ten tricks; nothing else is announced after it;
//   Schneider: a plan score above 149 (standard style) or 139 (a cowboy);
//   Spitze (only when the rules allow it), when the lowest trump (the 7, or in
//     Grand the diamond jack) is safe enough by trumps and sure tricks.
// Sets the bits of gameFlags, planAnnounce and shows each announcement.
void announceAfterDiscard(GameState& state, Announcer& announcer, BidPlan& plan);

// The Spitze test alone.
bool wantsSpitze(GameState& state, int declarer, const BidPlan& plan);

}  // namespace skat
