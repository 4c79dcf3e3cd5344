// Bid, declared game, its values, and Kontra.
#pragma once

namespace skat {

struct Declaration {
  int bidValue = 16;        // the highest bid so far; 16 while nobody has bid
  int acceptUpToLimit = 0;  // the human's automatic "yes" limit, 0 = none
  int declarerSeat = 0;     // 1..4, 0 while there is none
  int trumpSuit = 0;        // 1..4 suit game, 5 Grand, 0 Null and before a declaration
  int gameFlags = 0;        // kind bits and announcements, see cards.h

  // Set after Kontra and Re: the game's value, one and two levels higher
  // (without the Kontra factor), and the least value that reaches the bid.
  int declaredValue = 0;
  int declaredValueNext = 0;
  int declaredValueSecond = 0;
  int overbidValue = 0;

  // Bit 0 is the Kontra option; 3 after Kontra, 7 after Re.
  int kontraState = 0;
};

}  // namespace skat
