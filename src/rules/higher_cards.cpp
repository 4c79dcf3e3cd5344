#include "rules/higher_cards.h"

#include "rules/card_count.h"
#include "rules/trump_coding.h"

namespace skat {

namespace {

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// The lowest code a card of the suit can have: the jacks of Grand start at
// 14, every other suit at 7.
int bottomCode(const GameState& state, int suit) {
  return suit == kGrandTrumps && !state.isNullGame() ? kCodedDiamondJack : kSeven;
}

}  // namespace

int higherCardsOut(const GameState& state, int observer, int rank, int suit) {
  if (!inRange(observer, 1, kHolders) || !inRange(suit, 1, kSuitsWithGrand) || rank < 0) return kHigherCardsOnBadIndex;

  // "All the cards of the suit" counts from just below the suit's lowest
  // card, so that it also holds for the four jacks of Grand.
  if (rank == kAllCardsOfSuit) rank = bottomCode(state, suit) - 1;
  int count = topCode(state, suit) - rank;
  if (count <= 0) return 0;

  // Every other playing seat known void: the rest of the suit can only be in
  // the skat or in the observer's own hand.
  if (observer != kSkatHolder) {
    bool allVoid = true;
    for (int seat = 1; seat <= kSeats && allVoid; ++seat) {
      if (seat == observer || seat == state.sitOutSeat) continue;
      allVoid = state.knownVoid[suit][seat][observer] != 0;
    }
    if (allVoid) return 0;
  }

  const int currentTrick = state.trickNumber > kTricks ? kTricks : state.trickNumber;
  for (int trick = 0; trick <= currentTrick; ++trick) {
    for (int seat = 1; seat <= kSeats; ++seat) {
      const int played = state.playedRank[trick][seat];
      if (played != 0 && state.playedSuit[trick][seat] == suit && played > rank && --count == 0) return 0;
    }
  }

  for (int slot = 1; slot <= kSlots; ++slot)
    if (holdsSuitCard(state, observer, slot, suit) && state.handRank[slot][observer] > rank) --count;

  if (observer == state.declarerSeat && (state.gameFlags & kFlagHand) == 0) {
    for (int slot = 1; slot <= 2; ++slot)
      if (holdsSuitCard(state, kSkatHolder, slot, suit) && state.handRank[slot][kSkatHolder] > rank) --count;
  }
  return count < 0 ? 0 : count;
}

int higherCardsOutOpen(const GameState& state, int observer, int rank, int suit) {
  int count = higherCardsOut(state, observer, rank, suit);
  const int declarer = state.declarerSeat;
  if ((state.gameFlags & kFlagOuvert) == 0 || observer == declarer || !inRange(declarer, 1, kSeats)) return count;
  if (rank == kAllCardsOfSuit) rank = bottomCode(state, suit) - 1;
  for (int slot = 1; slot <= kSlots && count > 0; ++slot)
    if (holdsSuitCard(state, declarer, slot, suit) && state.handRank[slot][declarer] > rank) --count;
  return count;
}

int sureTricks(const GameState& state, int seat, int suit) {
  if (!inRange(seat, 1, kHolders) || !inRange(suit, 0, kSuitsWithGrand)) return 0;
  std::array<int, kSuitsWithGrand + 1> held{};
  std::array<int, kSuitsWithGrand + 1> beatable{};
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int cardSuit = state.handSuit[slot][seat];
    if (!inRange(cardSuit, 1, kSuitsWithGrand) || !holdsSuitCard(state, seat, slot, cardSuit)) continue;
    ++held[cardSuit];
    if (higherCardsOut(state, seat, state.handRank[slot][seat], cardSuit) != 0) ++beatable[cardSuit];
  }

  const int partner = seat == kSkatHolder ? 0 : seatNeighbours(state, seat, state.declarerSeat).partner;
  const int first = suit == 0 ? 1 : suit;
  const int last = suit == 0 ? 4 : suit;
  int total = 0;
  for (int s = first; s <= last; ++s) {
    const int out = higherCardsOut(state, seat, kAllCardsOfSuit, s);
    int holders = 0;
    int opponents = 0;
    if (seat != kSkatHolder) {
      for (int other = 1; other <= kSeats; ++other) {
        if (other == seat || other == state.sitOutSeat || state.assumedVoid[s][other][seat] != 0) continue;
        ++holders;
        if (other != partner) ++opponents;
      }
    }
    if (holders == 0 || opponents == 0) {
      total += held[s];
      continue;
    }
    const int masters = held[s] - beatable[s];
    total += static_cast<double>(masters) > static_cast<double>(out) / holders ? held[s] : masters;
  }
  return total;
}

}  // namespace skat
