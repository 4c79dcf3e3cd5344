// A deal everybody passed, played as a Ramsch when the house rules ask for
// it (see rules/ramsch_score.h): the play is set up without a declarer, and
// every seat's score is settled at the end.
#pragma once

#include "driver/driver_context.h"

namespace skat {

// The house rules play a deal everybody passed.
inline bool ramschFollows(const GameState& state) { return state.houseRules.ramschInForce(); }

// Sets the deal up as a Ramsch: no declarer, the jacks alone as trumps in
// Grand order, every hand and the skat coded for it, forehand to lead.
void startRamsch(Driver& driver);

// Settles a Ramsch after its tenth trick: every seat's score, the message.
HandResult settleRamsch(Driver& driver);

}  // namespace skat
