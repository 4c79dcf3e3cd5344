// Near the end of a series a computer declarer that wins it anyway plays the
// safer game.
#pragma once

#include "rules/game_state.h"

namespace skat {

// The caution applies when the series ends at a score and the declarer's
// score plus its planned value reaches it, or when this is the last deal of a
// series that ends after a number of deals and the planned value would put
// the declarer above every running score. Then a plan without announcements
// steps down to a cheaper game that still reaches the bid and still wins the
// series: a Hand suit game or Grand is played with the skat (one base value
// less); a Null Hand becomes Null; a Null Ouvert becomes Null and a Null
// Ouvert Hand a Null Hand. Changes `plan` only.
void applySeriesEndCaution(const GameState& state, int declarer, BidPlan& plan);

}  // namespace skat
