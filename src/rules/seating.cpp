/*
 * Finds forehand and rearhand by stepping one playing seat back or forward from the middlehand.
 */
#include "rules/seating.h"

#include "rules/cards.h"

namespace skat {

int forehandSeat(const Seating& seating) { return previousPlayingSeat(seating, seating.middlehandSeat); }

int rearhandSeat(const Seating& seating) { return nextPlayingSeat(seating, seating.middlehandSeat); }

}  // namespace skat
