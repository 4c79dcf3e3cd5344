#include "players/deal_role.h"

namespace skat {

DealRole dealRole(const Seating& seating, int seat) {
  if (seat < 1 || seat > 4 || seat == seating.sitOutSeat) return DealRole::NotPlaying;
  int middlehand = seating.middlehandSeat;
  // No middlehand yet counts as seat 1; a middlehand that sits out gives its
  // place to the next playing seat.
  if (middlehand < 1 || middlehand > 4) middlehand = 1;
  if (middlehand == seating.sitOutSeat) middlehand = nextPlayingSeat(seating, middlehand);
  const int forehand = previousPlayingSeat(seating, middlehand);
  const int rearhand = previousPlayingSeat(seating, forehand);
  if (seat == middlehand) return DealRole::Middlehand;
  if (seat == forehand) return DealRole::Forehand;
  if (seat == rearhand) return DealRole::Rearhand;
  return DealRole::NotPlaying;
}

}  // namespace skat
