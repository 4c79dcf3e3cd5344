// The scoring of a Ramsch, the deal everybody passed and played out with the
// jacks alone as trumps, every seat for itself. The winner of the last trick
// takes the skat's points. The seat with the most card points loses them;
// seats level at the top each lose them. With Jungfrau, each seat that took
// no trick doubles that loss; with Durchmarsch, a seat that took every trick
// wins a fixed score instead and nobody loses.
#pragma once

#include <array>

#include "rules/game_state.h"
#include "rules/house_rules.h"

namespace skat {

inline constexpr int kRamschDurchmarschScore = 120;
inline constexpr int kRamschJungfrauFactor = 2;

// What each seat took in the play, [seat 1..4]; a seat that sits out has
// playing false and nothing else.
struct RamschTally {
  std::array<bool, kSeats + 1> playing{};
  std::array<int, kSeats + 1> points{};  // card points of the tricks, and the skat's for the last trick's winner
  std::array<int, kSeats + 1> tricks{};
};

struct RamschScore {
  std::array<int, kSeats + 1> change{};  // [seat 1..4]: what the seat's score moves by
  std::array<bool, kSeats + 1> loser{};  // [seat 1..4]: the seat has the most points and loses them
  int loserPoints = 0;                   // the most card points taken; 0 after a Durchmarsch
  int factor = 1;                        // 1, doubled for each Jungfrau seat
  int durchmarschSeat = 0;               // the seat that took every trick and wins, 0 for none
};

// The scores of a tally under the house rules' Jungfrau and Durchmarsch options.
RamschScore scoreRamsch(const RamschTally& tally, const HouseRules& rules);

// The tally of the tricks played to the end so far in the state (a Ramsch in
// trump-order coding), each trick's winner worked out from its cards; the
// skat counts once the tenth trick is complete.
RamschTally tallyRamsch(const GameState& state);

// The tally and its scores, for whoever shows a settled Ramsch.
inline RamschScore ramschScoreOf(const GameState& state) { return scoreRamsch(tallyRamsch(state), state.houseRules); }

}  // namespace skat
