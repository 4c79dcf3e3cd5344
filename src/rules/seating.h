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
int nextPlayingSeat(const Seating& seating, int seat);
// The playing seat before `seat`.
int previousPlayingSeat(const Seating& seating, int seat);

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
Neighbours seatNeighbours(const Seating& seating, int seat, int declarer);

}  // namespace skat
