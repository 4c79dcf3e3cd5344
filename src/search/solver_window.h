// The alpha-beta window of the open-handed solver's choices.
#pragma once

#include <algorithm>

#include "search/search_game.h"

namespace skat::solver {

// The best value so far of a player choosing among lines of play, and the
// window (alpha, beta) of the values that still matter.
struct Window {
  bool maximising;
  int alpha;
  int beta;
  int best = maximising ? -1 : kTotalPoints + 2;

  void add(int value) {
    if (maximising) {
      best = std::max(best, value);
      alpha = std::max(alpha, value);
    } else {
      best = std::min(best, value);
      beta = std::min(beta, value);
    }
  }
  bool cut() const { return alpha >= beta; }
  // The window of the next player's choice.
  Window below(bool nextMaximising) const { return Window{nextMaximising, alpha, beta}; }
};

}  // namespace skat::solver
