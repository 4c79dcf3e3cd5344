/*
 * Scans the hand and trick tables for the ends of a suit and for card points. The suit scans go
 * through holdsSuitCard and answer with slot numbers, 0 meaning no such card; the point sums go
 * through cardPoints. Nothing here changes the state.
 */
#include "rules/card_count.h"

namespace skat {

namespace {

bool validHolder(int holder) { return holder >= 1 && holder <= kHolders; }

}  // namespace

SuitExtremes suitExtremes(const GameState& state, int who, int suit) {
  SuitExtremes result;
  const bool lowEnd = who > kHolders;
  // With five holders, who = 7 asks for the low end of holder 2.
  const int holder = lowEnd ? who - kHolders : who;
  auto rankOf = [&](int slot) { return state.handRank[slot][holder]; };
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (!holdsSuitCard(state, holder, slot, suit)) continue;
    const int rank = rankOf(slot);
    // The first card found fills both ends, so the comparisons below always have a card to measure
    // against.
    if (result.highest == 0 && result.lowest == 0) {
      result.highest = slot;
      result.lowest = slot;
      continue;
    }
    if (lowEnd) {
      if (rank < rankOf(result.lowest)) {
        result.second = result.lowest;
        result.lowest = slot;
      } else if (result.second == 0 || rank < rankOf(result.second)) {
        result.second = slot;
      }
    } else {
      if (rank > rankOf(result.highest)) {
        // Shift from the bottom up, or a slot would be overwritten before it is passed on. Ranks
        // 5, 9, 7 in slots 1 to 3 end as highest 2, second 3, third 1.
        result.third = result.second;
        result.second = result.highest;
        result.highest = slot;
      } else if (result.second == 0 || rank > rankOf(result.second)) {
        result.third = result.second;
        result.second = slot;
      } else if (result.third == 0 || rank > rankOf(result.third)) {
        result.third = slot;
      }
      if (rank < rankOf(result.lowest)) result.lowest = slot;
    }
  }
  return result;
}

int trickPoints(const GameState& state, int seat, int tricksPlayed, bool coded, bool withSkat) {
  int points = 0;
  // The cap keeps the winner lookup at trick + 1 from going past entry kTricks + 1.
  const int last = tricksPlayed > kTricks ? kTricks : tricksPlayed;
  for (int trick = 1; trick <= last; ++trick) {
    if (state.trickLeader[trick + 1] != seat) continue;
    for (int player = 1; player <= kSeats; ++player)
      points += cardPoints(state, state.playedRank[trick][player], coded);
  }
  if (withSkat && seat == state.declarerSeat) {
    for (int slot = 1; slot <= 2; ++slot) points += cardPoints(state, state.handRank[slot][kSkatHolder], coded);
  }
  return points;
}

int handPoints(const GameState& state, int seat, bool coded) {
  int points = 0;
  if (!validHolder(seat)) return 0;
  for (int slot = 1; slot <= kSlots; ++slot) points += cardPoints(state, state.handRank[slot][seat], coded);
  return points;
}

PointExtremes pointExtremes(const GameState& state, int seat, int suit) {
  PointExtremes result;
  int lowPoints = 0;
  int highPoints = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (!holdsSuitCard(state, seat, slot, suit)) continue;
    const int points = cardPoints(state, state.handRank[slot][seat], true);
    // The slot test admits the first card whatever its points. Points 10, 0, 0 in slots 1 to 3
    // give lowSlot 2 and highSlot 1.
    if (result.lowSlot == 0 || points < lowPoints) {
      result.lowSlot = slot;
      lowPoints = points;
    }
    if (result.highSlot == 0 || points > highPoints) {
      result.highSlot = slot;
      highPoints = points;
    }
  }
  return result;
}

}  // namespace skat
