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

// Bits of the codes above `rank`.
std::uint32_t codesAbove(int rank) { return rank >= 31 ? 0u : ~((2u << rank) - 1u); }

}  // namespace

SuitOutlook::SuitOutlook(const GameState& state, int observer, int suit) {
  if (!inRange(observer, 1, kHolders) || !inRange(suit, 1, kSuitsWithGrand)) {
    badIndex_ = true;
    return;
  }
  top_ = topCode(state, suit);
  bottom_ = bottomCode(state, suit);

  // Every other playing seat known void: the rest of the suit can only be in
  // the skat or in the observer's own hand.
  if (observer != kSkatHolder) {
    bool allVoid = true;
    for (int seat = 1; seat <= kSeats && allVoid; ++seat) {
      if (seat == observer || seat == state.sitOutSeat) continue;
      allVoid = state.knownVoid[suit][seat][observer] != 0;
    }
    if (allVoid) {
      noneOut_ = true;
      return;
    }
  }

  // The cards the observer has seen: played in this hand's tricks, in its
  // own slots, and the skat for a declarer who took it.
  auto see = [this](int code) {
    if (code > 0 && code < 32) seen_ |= 1u << code;
  };
  const int currentTrick = state.trickNumber > kTricks ? kTricks : state.trickNumber;
  for (int trick = 1; trick <= currentTrick; ++trick)
    for (int seat = 1; seat <= kSeats; ++seat)
      if (state.playedRank[trick][seat] != 0 && state.playedSuit[trick][seat] == suit) see(state.playedRank[trick][seat]);
  const int ownSlots = observer == kSkatHolder ? 2 : kSlots;
  for (int slot = 1; slot <= ownSlots; ++slot)
    if (state.handRank[slot][observer] != 0 && state.handSuit[slot][observer] == suit) see(state.handRank[slot][observer]);
  if (observer == state.declarerSeat && !state.biddingInProgress && (state.gameFlags & kFlagHand) == 0) {
    for (int slot = 1; slot <= 2; ++slot)
      if (state.handRank[slot][kSkatHolder] != 0 && state.handSuit[slot][kSkatHolder] == suit)
        see(state.handRank[slot][kSkatHolder]);
  }
}

int SuitOutlook::higherOut(int rank) const {
  if (badIndex_ || rank < 0) return kHigherCardsOnBadIndex;
  // "All the cards of the suit" counts from just below the suit's lowest
  // card, so that it also holds for the four jacks of Grand.
  if (rank == kAllCardsOfSuit) rank = bottom_ - 1;
  const int count = top_ - rank;
  if (count <= 0 || noneOut_) return 0;
  const int out = count - countBits(seen_ & codesAbove(rank));
  return out < 0 ? 0 : out;
}

int higherCardsOut(const GameState& state, int observer, int rank, int suit) {
  return higherCardsOut(state, PlayedCards::of(state), observer, rank, suit);
}

int higherCardsOut(const GameState& state, const PlayedCards& played, int observer, int rank, int suit) {
  if (!inRange(observer, 1, kHolders) || !inRange(suit, 1, kSuitsWithGrand) || rank < 0) return kHigherCardsOnBadIndex;
  if (rank == kAllCardsOfSuit) rank = bottomCode(state, suit) - 1;
  int count = topCode(state, suit) - rank;
  if (count <= 0) return 0;
  if (observer != kSkatHolder) {
    bool allVoid = true;
    for (int seat = 1; seat <= kSeats && allVoid; ++seat) {
      if (seat == observer || seat == state.sitOutSeat) continue;
      allVoid = state.knownVoid[suit][seat][observer] != 0;
    }
    if (allVoid) return 0;
  }
  // Played cards, the observer's own cards, the skat for a declarer who took
  // it. A code above `rank` is never 0, so empty places drop out by themselves.
  count -= countBits(played.codes[static_cast<std::size_t>(suit)] & codesAbove(rank));
  if (count <= 0) return 0;
  const int ownSlots = observer == kSkatHolder ? 2 : kSlots;
  for (int slot = 1; slot <= ownSlots; ++slot)
    if (state.handRank[slot][observer] > rank && state.handSuit[slot][observer] == suit && --count == 0) return 0;
  if (observer == state.declarerSeat && !state.biddingInProgress && (state.gameFlags & kFlagHand) == 0) {
    for (int slot = 1; slot <= 2; ++slot)
      if (state.handRank[slot][kSkatHolder] > rank && state.handSuit[slot][kSkatHolder] == suit && --count == 0)
        return 0;
  }
  return count;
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
  const int first = suit == 0 ? 1 : suit;
  const int last = suit == 0 ? 4 : suit;
  const int partner = seat == kSkatHolder ? 0 : seatNeighbours(state, seat, state.declarerSeat).partner;
  int total = 0;
  for (int s = first; s <= last; ++s) {
    const SuitOutlook outlook(state, seat, s);
    int held = 0;
    int beatable = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (!holdsSuitCard(state, seat, slot, s)) continue;
      ++held;
      if (outlook.higherOut(state.handRank[slot][seat]) != 0) ++beatable;
    }
    const int out = outlook.higherOut(kAllCardsOfSuit);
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
      total += held;
      continue;
    }
    const int masters = held - beatable;
    total += static_cast<double>(masters) > static_cast<double>(out) / holders ? held : masters;
  }
  return total;
}

}  // namespace skat
