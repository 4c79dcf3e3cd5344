// How risky a hand is as a Null game.
#pragma once

#include "rules/game_state.h"

namespace skat {

struct NullRisk {
  int risk = 0;        // for Null and Null Hand; lower is safer
  int ouvertRisk = 0;  // for the open games
};

// Sums the danger of the seat's suits (natural coding):
//   every dangerous suit adds its danger, one less when low cards protect it
//   (a single card, or safe low cards in a long suit); a suit without a safe
//   low card adds 2 more with four or more cards and 1 with three, and 1 more
//   when a suit of four or more has its jack at danger 2;
//   the open games keep that count; for the others a big step in danger
//   between the highest cards of a suit (the top card alone far above the
//   rest) lowers the risk, since that card can be thrown off early;
//   rearhand, who sees two cards before playing, takes one off both counts
//   (the open games only when no singleton above the 9 is exposed).
NullRisk nullRisk(const GameState& state, int seat);

}  // namespace skat
