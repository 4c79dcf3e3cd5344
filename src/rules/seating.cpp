#include "rules/seating.h"

#include "rules/cards.h"

namespace skat {

int nextPlayingSeat(const Seating& seating, int seat) {
  int next = seat;
  for (int step = 0; step < kSeats; ++step) {
    next = next % kSeats + 1;
    if (next != seating.sitOutSeat) return next;
  }
  return next;
}

int previousPlayingSeat(const Seating& seating, int seat) {
  int previous = seat;
  for (int step = 0; step < kSeats; ++step) {
    previous = previous == 1 ? kSeats : previous - 1;
    if (previous != seating.sitOutSeat) return previous;
  }
  return previous;
}

int forehandSeat(const Seating& seating) { return previousPlayingSeat(seating, seating.middlehandSeat); }

int rearhandSeat(const Seating& seating) { return nextPlayingSeat(seating, seating.middlehandSeat); }

Neighbours seatNeighbours(const Seating& seating, int seat, int declarer) {
  Neighbours result;
  result.next = nextPlayingSeat(seating, seat);
  result.previous = previousPlayingSeat(seating, seat);
  if (declarer != 0 && seat != declarer) {
    for (int other = 1; other <= kSeats; ++other)
      if (other != seat && other != declarer && other != seating.sitOutSeat) result.partner = other;
  }
  return result;
}

}  // namespace skat
