/*
 * Tells a seat its place in the trick by stepping back from middlehand over the playing seats.
 */
#include "players/seat_position.h"

namespace skat {

SeatPosition seatPosition(const Seating& seating, int seat) {
  if (seat < 1 || seat > 4 || seat == seating.sitOutSeat) return SeatPosition::NotPlaying;
  int middlehand = seating.middlehandSeat;
  // A middlehand out of range is replaced by 4 as the starting point of the search; one that sits
  // out passes the role on.
  if (middlehand == seating.sitOutSeat || middlehand < 1 || middlehand > 4)
    middlehand = nextPlayingSeat(seating, middlehand < 1 || middlehand > 4 ? 4 : middlehand);
  const int forehand = previousPlayingSeat(seating, middlehand);
  const int rearhand = previousPlayingSeat(seating, forehand);
  if (seat == middlehand) return SeatPosition::Middlehand;
  if (seat == forehand) return SeatPosition::Forehand;
  if (seat == rearhand) return SeatPosition::Rearhand;
  return SeatPosition::NotPlaying;
}

}  // namespace skat
