#include "players/null_defender_play.h"

#include "players/null_hand.h"
#include "players/null_inferences.h"
#include "players/null_ouvert_check.h"
#include "rules/card_count.h"
#include "rules/trick_rules.h"

namespace skat {

namespace {

int rankAt(const GameState& state, int seat, int slot) { return state.handRank[slot][seat]; }

// Cards of the suit the defender can still think the declarer holds, in all
// and below `rank`.
int declarerMayHoldCount(const GameState& state, int seat, int suit, int belowRank) {
  int count = 0;
  for (int rank = kSeven; rank < belowRank && rank <= kAce; ++rank)
    if (declarerMayHold(state, seat, suit, rank)) ++count;
  return count;
}

// Whether a card the declarer may hold has a card under it that is still out
// and may force it later: one of the seat's own, or one the partner may hold.
bool declarerMayBeForcedLater(const GameState& state, int seat, int suit, bool partnerVoid) {
  for (int rank = kEight; rank <= kAce; ++rank) {
    if (!declarerMayHold(state, seat, suit, rank)) continue;
    for (int low = kSeven; low < rank; ++low) {
      if (nullCardPlayed(state, low, suit)) continue;
      if (nullHoldsCard(state, seat, low, suit) || !partnerVoid) return true;
    }
  }
  return false;
}

// Nothing useful to lead: the highest card of the longest suit goes, the
// low cards stay for later. A suit the declarer may still hold comes before
// one he is void in, which would give him a free discard.
int dumpHighCard(const GameState& state, int seat) {
  int suit = 0;
  bool suitHeld = false;
  for (int s = 1; s <= 4; ++s) {
    if (countSuit(state, seat, s) == 0) continue;
    const bool held = declarerMayHoldCount(state, seat, s, kAce + 1) > 0;
    if (suit == 0 || (held && !suitHeld) ||
        (held == suitHeld && countSuit(state, seat, s) > countSuit(state, seat, suit))) {
      suit = s;
      suitHeld = held;
    }
  }
  return suit == 0 ? 0 : nullHighestSlot(state, seat, suit);
}

// The seat is void in the led suit: which card to give up. A card of a suit
// the declarer can no longer hold is worth nothing; then a card above the
// seat's lowest of its suit (the lowest card is the one that forces);
// the highest such card first. Lone cards go last, the highest first.
int nullDiscard(const GameState& state, int seat) {
  int chosen = 0;
  int chosenClass = 3;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int rank = rankAt(state, seat, slot);
    if (rank == 0) continue;
    const int suit = state.handSuit[slot][seat];
    int cardClass = 2;
    if (declarerMayHoldCount(state, seat, suit, kAce + 1) == 0) {
      cardClass = 0;
    } else if (slot != nullLowestSlot(state, seat, suit)) {
      cardClass = 1;
    }
    if (cardClass < chosenClass || (cardClass == chosenClass && rank > rankAt(state, seat, chosen))) {
      chosen = slot;
      chosenClass = cardClass;
    }
  }
  return chosen;
}

}  // namespace

int nullDefenderLead(const GameState& state, int seat, int next, int partner) {
  const int declarer = state.declarerSeat;

  // Against the open hand: the suit that forces him most surely, its lowest
  // card.
  if (nullHandOpenTo(state, seat)) {
    int bestSuit = 0;
    int bestValue = kOuvertNoUse;
    for (int suit = 1; suit <= 4; ++suit) {
      const int value = nullOuvertSuitCheck(state, seat, suit, next, partner);
      if (value > bestValue) {
        bestSuit = suit;
        bestValue = value;
      }
    }
    if (bestSuit != 0) return nullLowestSlot(state, seat, bestSuit);
    return dumpHighCard(state, seat);
  }

  // Otherwise, of the suits in which the declarer may still be forced: first
  // those in which he may hold a card above the seat's lowest, then those in
  // which he can duck this lead but a low card still out (the seat's or the
  // partner's) may catch him later. Among them the suit whose lowest card has
  // the fewest cards under it that the declarer may hold (none: he has to
  // take the trick if he follows); on a tie the suit in which he may hold
  // more cards, then, with the declarer last, one in which the partner is
  // void and cannot raise the bar.
  int chosen = 0;
  bool chosenLater = false;
  int chosenUnder = 0;
  int chosenHeld = 0;
  bool chosenPartnerVoid = false;
  for (int suit = 1; suit <= 4; ++suit) {
    const int slot = nullLowestSlot(state, seat, suit);
    if (slot == 0) continue;
    const int held = declarerMayHoldCount(state, seat, suit, kAce + 1);
    if (held == 0) continue;
    const int rank = rankAt(state, seat, slot);
    const bool knownPartnerVoid =
        partner >= 1 && partner <= kSeats && partner != declarer && state.knownVoid[suit][partner][seat] != 0;
    const bool later = held == declarerMayHoldCount(state, seat, suit, rank + 1);  // he can duck this lead
    if (later && !declarerMayBeForcedLater(state, seat, suit, knownPartnerVoid)) continue;
    const int under = declarerMayHoldCount(state, seat, suit, rank);
    const bool partnerVoid = next != declarer && knownPartnerVoid;
    const bool better =
        chosen == 0 || (chosenLater && !later) ||
        (later == chosenLater && (under < chosenUnder || (under == chosenUnder && held > chosenHeld) ||
                                  (under == chosenUnder && held == chosenHeld && partnerVoid && !chosenPartnerVoid)));
    if (better) {
      chosen = slot;
      chosenLater = later;
      chosenUnder = under;
      chosenHeld = held;
      chosenPartnerVoid = partnerVoid;
    }
  }
  return chosen != 0 ? chosen : dumpHighCard(state, seat);
}

int nullDefenderFollow(const GameState& state, int seat, int ledSuit, int bestRank, int bestSuit) {
  const int declarer = state.declarerSeat;
  if (countSuit(state, seat, ledSuit) == 0) return nullDiscard(state, seat);

  const int trick = state.trickNumber;
  const bool declarerPlayed = declarer >= 1 && declarer <= kSeats && state.playedRank[trick][declarer] != 0;
  const int under = nullHighestBelow(state, seat, ledSuit, bestRank);
  if (declarerPlayed) {
    // His card holds the trick: stay under it, giving up the highest card
    // that does. Otherwise the trick is the defenders' anyway: shed the
    // highest card.
    const bool declarerHolds = trickWinner(state, trick, bestRank, bestSuit) == declarer;
    if (declarerHolds && under != 0) return under;
    return nullHighestSlot(state, seat, ledSuit);
  }

  // The declarer plays after the seat: keep the bar low so that he cannot
  // duck under it. Against the open hand, when he can duck under the best
  // card (or is void) anyway, shed the highest card instead.
  if (nullHandOpenTo(state, seat)) {
    const int declarerLow = nullLowestSlot(state, declarer, ledSuit);
    if (declarerLow == 0 || state.handRank[declarerLow][declarer] < bestRank)
      return nullHighestSlot(state, seat, ledSuit);
  }
  if (under != 0) return under;
  return nullLowestSlot(state, seat, ledSuit);
}

}  // namespace skat
