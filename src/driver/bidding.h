// The bidding: middlehand says to forehand, rearhand to whoever is left.
// Computer seats bid up to the limit of their hand evaluation; the human
// answers in the bidding panel or by a standing "accept up to" limit.
#pragma once

#include "driver/driver_context.h"

namespace skat {

// Runs the bidding of the deal. Afterwards declarerSeat and bidValue hold the
// winner and the bid; bidValue is 0 when nobody bid. Returns at once when a
// request of the windows is set (the caller serves it).
void runBidding(Driver& driver, int middlehand);

// What a computer sayer with bid limit `limit` names next, given the
// hearer's limit (the human's accept-up-to limit, or the computer hearer's
// planned limit): normally the bid two steps on, the bid one step on when the
// limit falls short of that, a jump when both limits lie at least 8 above the
// normal bid; 0 when it passes.
int sayerOffer(const GameState& state, int limit, int hearerLimit);

}  // namespace skat
