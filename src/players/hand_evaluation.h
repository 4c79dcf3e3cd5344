// How a computer seat values its hand: the best game to play Hand, the best
// game after taking up the skat, and the best suit game or Grand that cannot
// reach the bid.
#pragma once

#include "rules/game_state.h"

namespace skat {

struct HandEvaluation {
  int handScore = 0;  // best score playing without the skat; 0 = none
  int handGame = 0;   // its game type 1..9
  int skatScore = 0;  // best score after taking up the skat
  int skatGame = 0;
  int lostScore = 0;  // best suit game or Grand that cannot reach the bid
  int lostGame = 0;
};

// Scores the seat's ten cards (withSkat false, while bidding) or its ten
// cards and the skat (withSkat true, the declarer after the pickup) as every
// suit game, Grand and the Null games. The scores are on the scale of
// bidThreshold, which the bidding sets before the first evaluation. With
// withSkat the games that cannot reach bidValue are left out (the best of them
// goes to lostScore and lostGame); while bidding every game counts.
//
// The seat's hand and the skat are in natural coding on return, whatever
// coding they came in.
HandEvaluation evaluateHand(GameState& state, int seat, bool withSkat);

// The suit games and Grand alone, before the Null games are looked at; the
// Null choice (chooseNullGame) completes it to evaluateHand's result.
HandEvaluation evaluateTrumpGames(GameState& state, int seat, bool withSkat);

}  // namespace skat
