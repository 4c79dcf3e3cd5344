/*
 * Takes at most two cards from six piles, the seat's three suits and then the same three of the
 * skat. Each pile is reduced by measure to its ends, and both searches compare only those ends.
 * High cards are looked for first, and the low search fills the places still open. A place that
 * stays open keeps slot 0 and holder 0.
 */
#include "players/short_suit_discard.h"

#include <array>

#include "rules/card_count.h"

namespace skat {

namespace {

struct Pile {
  int holder = 0;
  int suit = 0;
  int highest = 0;  // slots, 0 = none
  int second = 0;
  int lowest = 0;
};

// The pile's ends, leaving out one slot (0 = none left out).
void measure(const GameState& state, Pile& pile, int leftOut) {
  pile.highest = pile.second = pile.lowest = 0;
  if (pile.suit == 0) return;
  const auto rank = [&](int slot) { return state.handRank[slot][pile.holder]; };
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (slot == leftOut || !holdsSuitCard(state, pile.holder, slot, pile.suit)) continue;
    if (pile.highest == 0 || rank(slot) > rank(pile.highest)) {
      pile.second = pile.highest;
      pile.highest = slot;
    } else if (pile.second == 0 || rank(slot) > rank(pile.second)) {
      pile.second = slot;
    }
    if (pile.lowest == 0 || rank(slot) < rank(pile.lowest)) pile.lowest = slot;
  }
}

// An empty pile's rank 0 fails here too. Since only the top of a pile is tested, an ace also hides
// a ten lying under it.
bool isHighCard(int rank) { return rank > kNine && rank != kCodedAce; }

}  // namespace

ShortSuitDiscards chooseShortSuitDiscards(const GameState& state, int seat, int suit1, int suit2, int suit3) {
  ShortSuitDiscards result;
  if (seat < 1 || seat > kSeats) return result;
  const std::array<int, 3> suits{suit1, suit2, suit3};
  std::array<Pile, 6> piles{};
  for (std::size_t i = 0; i < 6; ++i) {
    piles[i].holder = i < 3 ? seat : kSkatHolder;
    const int suit = suits[i % 3];
    // A suit outside 1..4 becomes 0, for which measure leaves the pile without ends, so both
    // searches skip it.
    piles[i].suit = suit >= 1 && suit <= 4 ? suit : 0;
    measure(state, piles[i], 0);
  }
  const auto topRank = [&](const Pile& p) { return p.highest == 0 ? 0 : state.handRank[p.highest][p.holder]; };
  const auto lowRank = [&](const Pile& p) { return state.handRank[p.lowest][p.holder]; };

  // High cards first.
  const auto findHigh = [&]() {
    int found = -1;
    for (int i = 0; i < 6; ++i) {
      const int rank = topRank(piles[static_cast<std::size_t>(i)]);
      if (isHighCard(rank) && (found < 0 || rank > topRank(piles[static_cast<std::size_t>(found)]))) found = i;
    }
    return found;
  };
  int firstPile = findHigh();
  if (firstPile >= 0) {
    Pile& pile = piles[static_cast<std::size_t>(firstPile)];
    result.holder1 = pile.holder;
    result.slot1 = pile.highest;
    // Uncovers the next card so the taken one cannot be found again. second and lowest are now out
    // of date, which does no harm because findLow passes over this pile.
    pile.highest = pile.second;
    const int secondPile = findHigh();
    if (secondPile >= 0) {
      const Pile& other = piles[static_cast<std::size_t>(secondPile)];
      result.holder2 = other.holder;
      result.slot2 = other.highest;
      return result;
    }
  }

  // Low cards.
  const auto findLow = [&](int passOver) {
    int taken = -1;
    int lowest = 999;
    for (int i = 0; i < 6; ++i) {
      const Pile& p = piles[static_cast<std::size_t>(i)];
      if (i == passOver || p.highest == 0) continue;
      // Top is compared with the lowest card of the pile taken before: after a pile of 13 and 7,
      // one of 9 and 8 is not taken, as 9 is not below 7.
      if (topRank(p) < lowest) {
        taken = i;
        lowest = lowRank(p);
      }
    }
    return taken;
  };
  if (firstPile >= 0) {
    const int taken = findLow(firstPile);
    if (taken >= 0) {
      result.holder2 = piles[static_cast<std::size_t>(taken)].holder;
      result.slot2 = piles[static_cast<std::size_t>(taken)].lowest;
    }
    return result;
  }
  const int first = findLow(-1);
  if (first < 0) return result;
  Pile& pile = piles[static_cast<std::size_t>(first)];
  result.holder1 = pile.holder;
  result.slot1 = pile.lowest;
  // Both ends must be found again without the chosen card; a pile of one card becomes empty and
  // drops out of the second scan.
  measure(state, pile, result.slot1);
  const int second = findLow(-1);
  if (second >= 0) {
    result.holder2 = piles[static_cast<std::size_t>(second)].holder;
    result.slot2 = piles[static_cast<std::size_t>(second)].lowest;
  }
  return result;
}

}  // namespace skat
