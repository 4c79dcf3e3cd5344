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
  const int slot = held == 0 ? 0 : slotWithCode(suit, highestBit(held));
  assert(slot == suitExtremes(state, seat, suit).highest);
  return slot;
}

int PlayContext::secondHighestSlot(int suit) const { return suitExtremes(state, seat, suit).second; }

int PlayContext::lowestSlot(int suit) const {
  const std::uint32_t held = heldCodesOf(suit);
  const int slot = held == 0 ? 0 : slotWithCode(suit, lowestBit(held));
  assert(slot == suitExtremes(state, seat, suit).lowest);
  return slot;
}

int PlayContext::secondLowestSlot(int suit) const { return suitExtremes(state, seat + kHolders, suit).second; }

int PlayContext::slotWithCode(int suit, int code) const {
  for (int slot = 1; slot <= kSlots; ++slot)
    if (holdsSuitCard(state, seat, slot, suit) && rankAt(slot) == code) return slot;
  return 0;
}

int PlayContext::lowestAbove(int suit, int rank) const {
  int found = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (!holdsSuitCard(state, seat, slot, suit) || rankAt(slot) <= rank) continue;
    if (found == 0 || rankAt(slot) < rankAt(found)) found = slot;
  }
  return found;
}

int PlayContext::highestBelow(int suit, int rank) const {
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
  return isDeclarer ? bothDefendersAssumedVoid(suit) : assumedVoid(suit, declarer);
}

int PlayContext::bestSeat() const {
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
  for (int trick = 1; trick <= kTricks; ++trick)
    for (int other = 1; other <= kSeats; ++other)
      if (state.playedRank[trick][other] == rank && state.playedSuit[trick][other] == suit) return true;
  return false;
}

}  // namespace skat
