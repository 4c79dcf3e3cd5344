// The duplicate match of skat-sim: every deal is played once with every seat
// at Standard strength and once for each playing seat with that seat alone at
// Expert strength, so that each side of a deal is played by both strengths
// against the same opponents. Scored the way tournaments score (a won game
// its value + 50 for the declarer, a lost one -2 x value - 50, and 40 for each
// defender of a lost game at a three-player table).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "rules/game_state.h"
#include "search/search_settings.h"

namespace skat {

struct DuplicateResult {
  int deals = 0;
  double meanPerDeal = 0.0;  // Expert's score minus Standard's, per seat and deal
  double halfWidth95 = 0.0;  // of the 95 % confidence interval of the mean
  int expertGames = 0;       // games the Expert seat declared
  int expertWon = 0;
  int standardGames = 0;  // games the same seat declared at Standard strength
  int standardWon = 0;
};

// Plays `deals` deals with the rules of `rules` (always three players).
// A problem (a deal not dealt alike in every seating) ends the match with a message.
DuplicateResult playDuplicateMatch(const GameState& rules, int deals, std::uint32_t seed, const SearchSettings& search,
                                   const std::string& programFolder, std::ostream& progress);

void printDuplicateResult(std::ostream& out, const DuplicateResult& result, double seconds);

}  // namespace skat
