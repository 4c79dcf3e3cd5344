#include "players/null_ouvert_check.h"

#include "players/null_hand.h"
#include "rules/card_count.h"

namespace skat {

namespace {

// Cards of the suit that only the partner or the skat can hold: not played,
// not the seat's, not the declarer's.
bool hiddenCard(const GameState& state, int seat, int rank, int suit) {
  return !nullCardPlayed(state, rank, suit) && !nullHoldsCard(state, seat, rank, suit) &&
         !nullHoldsCard(state, state.declarerSeat, rank, suit);
}

}  // namespace

int nullOuvertSuitCheck(const GameState& state, int seat, int suit, [[maybe_unused]] int next, int partner) {
  const int declarer = state.declarerSeat;
  if (state.kind() != kKindNullOuvert || state.trickNumber < 2 || seat == declarer || seat == state.sitOutSeat)
    return kOuvertNoUse;
  if (declarer < 1 || declarer > kSeats || suit < 1 || suit > 4 || partner == declarer) return kOuvertNoUse;
  const int ownLowSlot = nullLowestSlot(state, seat, suit);
  const int declarerLowSlot = nullLowestSlot(state, declarer, suit);
  if (ownLowSlot == 0 || declarerLowSlot == 0) return kOuvertNoUse;
  const int ownLow = state.handRank[ownLowSlot][seat];
  const int declarerLow = state.handRank[declarerLowSlot][declarer];

  if (ownLow < declarerLow) {
    // He cannot duck the lead. It stands unless the partner holds only
    // cards above the declarer's lowest, whether the partner plays before
    // him or after him: certain when no hidden card of the suit lies above
    // it.
    for (int rank = declarerLow + 1; rank <= kAce; ++rank)
      if (hiddenCard(state, seat, rank, suit)) return kOuvertForceMaybe;
    return kOuvertForceNow;
  }

  // He can duck now. One of his cards falls later when the defenders hold
  // more cards under it than he has cards to duck with.
  int ownBelow = 0;
  for (int rank = kSeven; rank <= kAce; ++rank) {
    if (!nullHoldsCard(state, declarer, rank, suit)) continue;
    int defendersBelow = 0;
    for (int low = kSeven; low < rank; ++low)
      if (!nullCardPlayed(state, low, suit) && !nullHoldsCard(state, declarer, low, suit)) ++defendersBelow;
    if (defendersBelow > ownBelow) return kOuvertForceLater;
    ++ownBelow;
  }
  return kOuvertNoUse;
}

}  // namespace skat
