// A seat's place in the bidding order of the deal: forehand, middlehand or
// rearhand, counted from the first bidder and skipping the seat that sits out.
#pragma once

#include "rules/seating.h"

namespace skat {

enum class DealRole { Forehand, Middlehand, Rearhand, NotPlaying };

// The first bidder is middlehandSeat; should that be the seat that sits out,
// the next playing seat takes its place. Forehand is the playing seat before
// it and rearhand the playing seat before forehand.
DealRole dealRole(const Seating& seating, int seat);

}  // namespace skat
