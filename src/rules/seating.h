// Who sits where in a deal: the middlehand, the seat that sits out, and the
// roles and turn order that follow from them.
#pragma once

namespace skat {

struct Seating {
  int middlehandSeat = 0;  // bids first
  int sitOutSeat = 2;      // seat 2 with three players; the dealer with four
};

// The playing seat after `seat` in turn order (1, 2, 3, 4, 1, ...), skipping
// the sit-out seat.
inline int nextPlayingSeat(const Seating& seating, int seat) {
  int next = seat;
  for (int step = 0; step < 4; ++step) {
    next = next % 4 + 1;
    if (next != seating.sitOutSeat) return next;
  }
  return next;
}
// The playing seat before `seat`.
inline int previousPlayingSeat(const Seating& seating, int seat) {
  int previous = seat;
  for (int step = 0; step < 4; ++step) {
    previous = previous <= 1 ? 4 : previous - 1;
    if (previous != seating.sitOutSeat) return previous;
  }
  return previous;
}

// Forehand hears the first bids and leads the first trick: the playing seat
// before the middlehand. Rearhand is the playing seat after it.
int forehandSeat(const Seating& seating);
int rearhandSeat(const Seating& seating);

struct Neighbours {
  int next = 0;
  int previous = 0;
  int partner = 0;  // the other defender; 0 for the declarer or with no declarer
};

// The seat's neighbours in turn order and, for a defender, its partner.
inline Neighbours seatNeighbours(const Seating& seating, int seat, int declarer) {
  Neighbours result;
  result.next = nextPlayingSeat(seating, seat);
  result.previous = previousPlayingSeat(seating, seat);
  if (declarer != 0 && seat != declarer) {
    for (int other = 1; other <= 4; ++other)
      if (other != seat && other != declarer && other != seating.sitOutSeat) result.partner = other;
  }
  return result;
}

}  // namespace skat
