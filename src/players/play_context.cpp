/*
 * Answers a seat's questions while it chooses a card. Hand queries take a suit's held codes as a
 * bit mask from the card snapshot, pick a bit by code order, and turn that code into a slot by
 * scanning the hand tables; the asserts compare the result with a search of the tables alone.
 * Queries about voids and the trick read the game state directly, so snapshot and state have to
 * describe the same moment.
 */
#include "players/play_context.h"

#include <cassert>

#include "rules/card_count.h"
#include "rules/higher_cards.h"
#include "rules/trick_rules.h"

namespace skat {

PlayContext::PlayContext(GameState& gameState, RandomSource& randomSource, int playingSeat, int trickPosition)
    : PlayContext(gameState, randomSource, playingSeat, trickPosition, nullptr) {}

PlayContext::PlayContext(GameState& gameState, RandomSource& randomSource, int playingSeat, int trickPosition,
                         const PlayedCards& snapshot)
    : PlayContext(gameState, randomSource, playingSeat, trickPosition, &snapshot) {}

// gathered_ is declared ahead of played, so it is already filled when played is bound: to the
// caller's snapshot if there is one, else to the context's own. Swapping the two declarations
// would make played read an optional that is not yet constructed.
PlayContext::PlayContext(GameState& gameState, RandomSource& randomSource, int playingSeat, int trickPosition,
                         const PlayedCards* snapshot)
    : gathered_(snapshot == nullptr ? std::optional<PlayedCards>(PlayedCards::of(gameState, playingSeat, kSkatHolder))
                                    : std::nullopt),
      state(gameState),
      random(randomSource),
      seat(playingSeat),
      position(trickPosition),
      declarer(gameState.declarerSeat),
      trump(gameState.trumpSuit),
      grand(gameState.trumpSuit == kGrandTrumps),
      isDeclarer(playingSeat == gameState.declarerSeat),
      played(snapshot != nullptr ? *snapshot : *gathered_) {
  const Neighbours around = seatNeighbours(gameState, playingSeat, gameState.declarerSeat);
  next = around.next;
  previous = around.previous;
  partner = around.partner;
}

int PlayContext::pointsAt(int slot) const { return cardPoints(state, rankAt(slot), true); }

int PlayContext::highestSlot(int suit) const {
  // The slot of the highest code the snapshot holds in the suit.
  const std::uint32_t held = heldCodesOf(suit);
  // Bit n stands for code n, so held codes 8 and 12 give bit 12. An empty suit answers 0 before
  // any bit is looked for.
  const int slot = held == 0 ? 0 : slotWithCode(suit, highestBit(held));
  assert(slot == suitExtremes(state, seat, suit).highest);
  return slot;
}

int PlayContext::secondHighestSlot(int suit) const {
  // The second highest code the snapshot holds in the suit.
  std::uint32_t held = heldCodesOf(suit);
  // Dropping the top bit leaves the second card on top: 8, 10 and 12 become 8 and 10, answering
  // 10. A single card leaves nothing and gives 0.
  if (held != 0) held &= ~(1u << highestBit(held));
  const int slot = held == 0 ? 0 : slotWithCode(suit, highestBit(held));
  assert(slot == suitExtremes(state, seat, suit).second);
  return slot;
}

int PlayContext::lowestSlot(int suit) const {
  const std::uint32_t held = heldCodesOf(suit);
  const int slot = held == 0 ? 0 : slotWithCode(suit, lowestBit(held));
  assert(slot == suitExtremes(state, seat, suit).lowest);
  return slot;
}

int PlayContext::secondLowestSlot(int suit) const {
  std::uint32_t held = heldCodesOf(suit);
  held &= held - 1;  // without the lowest code (nothing stays of 0)
  const int slot = held == 0 ? 0 : slotWithCode(suit, lowestBit(held));
  // The check passes the seat raised by kHolders to get the second card from the low end; the
  // plain seat gives the second highest.
  assert(slot == suitExtremes(state, seat + kHolders, suit).second);
  return slot;
}

// Codes outside 1..31 are refused before the shift, which C++ leaves undefined for a 32-bit value
// shifted by 32 or more.
int PlayContext::slotWithCode(int suit, int code) const {
  // The snapshot tells whether the hand holds the card; only then is its
  // slot looked for.
  if (code < 1 || code > 31 || (heldCodesOf(suit) & (1u << code)) == 0) {
    assert(slotWithCodeInTables(suit, code) == 0);
    return 0;
  }
  for (int slot = 1; slot <= kSlots; ++slot)
    if (state.handRank[slot][seat] == code && state.handSuit[slot][seat] == suit) {
      assert(slot == slotWithCodeInTables(suit, code));
      return slot;
    }
  return 0;
}

int PlayContext::slotWithCodeInTables(int suit, int code) const {
  for (int slot = 1; slot <= kSlots; ++slot)
    if (holdsSuitCard(state, seat, slot, suit) && rankAt(slot) == code) return slot;
  return 0;
}

int PlayContext::lowestAbove(int suit, int rank) const {
  // The limit itself is excluded: with 8, 10 and 12 held, a rank of 10 finds 12. A negative rank
  // is treated as 0.
  const std::uint32_t above = heldCodesOf(suit) & codesAbove(rank < 0 ? 0 : rank);
  const int found = above == 0 ? 0 : slotWithCode(suit, lowestBit(above));
  assert(found == lowestAboveInTables(suit, rank));
  return found;
}

int PlayContext::highestBelow(int suit, int rank) const {
  const std::uint32_t below = heldCodesOf(suit) & codesBelow(rank);
  const int found = below == 0 ? 0 : slotWithCode(suit, highestBit(below));
  assert(found == highestBelowInTables(suit, rank));
  return found;
}

int PlayContext::lowestAboveInTables(int suit, int rank) const {
  int found = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (!holdsSuitCard(state, seat, slot, suit) || rankAt(slot) <= rank) continue;
    if (found == 0 || rankAt(slot) < rankAt(found)) found = slot;
  }
  return found;
}

int PlayContext::highestBelowInTables(int suit, int rank) const {
  int found = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (!holdsSuitCard(state, seat, slot, suit) || rankAt(slot) >= rank) continue;
    if (found == 0 || rankAt(slot) > rankAt(found)) found = slot;
  }
  return found;
}

int PlayContext::unseenAbove(int rank, int suit) const { return higherCardsOut(state, played, seat, rank, suit); }

int PlayContext::unseenInSuit(int suit) const { return higherCardsOut(state, played, seat, kAllCardsOfSuit, suit); }

bool PlayContext::aDefenderAssumedVoid(int suit) const {
  for (int other = 1; other <= kSeats; ++other)
    if (other != declarer && other != state.sitOutSeat && state.assumedVoid[suit][other][seat] != 0) return true;
  return false;
}

bool PlayContext::bothDefendersAssumedVoid(int suit) const {
  for (int other = 1; other <= kSeats; ++other)
    if (other != declarer && other != state.sitOutSeat && state.assumedVoid[suit][other][seat] == 0) return false;
  return true;
}

bool PlayContext::opponentsAssumedVoid(int suit) const {
  // The declarer needs both defenders void, as either could follow; a defender has only the
  // declarer against him.
  return isDeclarer ? bothDefendersAssumedVoid(suit) : assumedVoid(suit, declarer);
}

int PlayContext::bestSeat() const {
  // The leader has no best card to look up yet, so trickWinner is not asked.
  if (leading()) return 0;
  return trickWinner(state, state.trickNumber, bestRank(), bestSuit());
}

int PlayContext::trickPointsSoFar() const {
  int points = 0;
  for (int other = 1; other <= kSeats; ++other)
    if (other != seat) points += cardPoints(state, state.playedRank[state.trickNumber][other], true);
  return points;
}

bool PlayContext::cardPlayed(int rank, int suit) const {
  // Rank and suit have to match in the same entry. The scan covers the current trick too, so a
  // card just played counts.
  for (int trick = 1; trick <= kTricks; ++trick)
    for (int other = 1; other <= kSeats; ++other)
      if (state.playedRank[trick][other] == rank && state.playedSuit[trick][other] == suit) return true;
  return false;
}

}  // namespace skat
