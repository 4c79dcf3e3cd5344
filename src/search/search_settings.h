// How hard the Expert players look: the deals sampled per decision and the
// chance of winning they want before they bid a game. Every count can be
// lowered for quick tests or raised for a stronger, slower player.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skat {

struct SearchSettings {
  int cardSamples = 16;        // deals solved for each card played
  int schneiderFromTrick = 3;  // from this many tricks played the card play also weighs Schneider
  int bidSamples = 16;         // deals solved for each bid limit
  int declareSamples = 16;     // deals solved for each game and discard weighed after the pickup
  int discardsPerGame = 3;     // the most promising discards of each game that are solved
  // The estimated chance of winning a game must reach this before the seat
  // bids it (Null the second, Null Ouvert the third). Measured in Expert
  // self-play, three players, 150 deals, seed 7: at 35 % 9 % of the deals
  // were thrown in, Grand was 18 % of the games and the declarers won 85 %;
  // at 30 % 5 % were thrown in, Grand was 22 % and the declarers won 81 %.
  // (With a slower solver that gave up more often, 20 % overbid: the
  // declarers won only 66 %.)
  double bidWinChance = 0.30;
  double nullWinChance = 0.60;
  double ouvertWinChance = 0.92;
  // A single open-handed test that visits more nodes gives up (the close
  // deals): half a win for the bidding, a game not won for the card play.
  int nodeLimit = 150000;
  // The nodes one decision (a bid limit, a declaration, a card) searches in
  // all, shared among its tests (see NodeBudget).
  std::uint64_t decisionNodes = 2500000;
  int tableBits = 17;      // transposition table of 2^tableBits positions (16 bytes each)
  std::uint64_t seed = 0;  // the searches' own random numbers start from it
};

// A decision's random seed from the settings' seed and what identifies the
// decision (deal, seat, moment), so that every decision replays exactly.
std::uint64_t decisionSeed(std::uint64_t seed, const void* dealBytes, std::size_t size, int a, int b, int c);

}  // namespace skat
