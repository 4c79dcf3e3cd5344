// Plays cards into the trick tables the way the trick-play driver does, for
// tests of the computer card play: start a trick, record a card (best card,
// trick tables, hand slot, card memory), finish the trick (winner, counters,
// card memory).
#pragma once

#include <string>

#include "players/card_memory_update.h"
#include "rules/game_state.h"
#include "rules/trick_rules.h"
#include "rules/trump_coding.h"
#include "support/hand_builder.h"

namespace skat::test {

// The slot of a named card ("HA", "CJ") in the holder's hand, 0 when absent.
inline int slotOf(const GameState& state, int holder, const std::string& cardName) {
  const CardCode wanted = card(cardName);
  for (int slot = 1; slot <= kSlots; ++slot)
    if (state.handRank[slot][holder] != 0 && naturalCardAt(state, holder, slot) == wanted) return slot;
  return 0;
}

// The natural name of the card in a slot.
inline std::string cardAt(const GameState& state, int holder, int slot) {
  return name(naturalCardAt(state, holder, slot));
}

inline void startTrick(GameState& state, int trick, int leader) {
  state.trickNumber = trick;
  state.trickLeader[trick] = leader;
  state.leaderSeat = leader;
  // Grand and Null: once the declarer has led, trump leads count as done.
  if (state.trumpSuit == 0 || state.trumpSuit == kGrandTrumps) {
    for (int t = 1; t < trick; ++t)
      if (state.trickLeader[t] == state.declarerSeat && state.trumpLeads < 5) state.trumpLeads = 5;
  }
}

// Cards already played to the trick in progress.
inline int cardsInTrick(const GameState& state) {
  int cards = 0;
  for (int seat = 1; seat <= kSeats; ++seat)
    if (state.playedRank[state.trickNumber][seat] != 0) ++cards;
  return cards;
}

inline void recordCard(GameState& state, int seat, int slot) {
  const int rank = state.handRank[slot][seat];
  const int suit = state.handSuit[slot][seat];
  const int trick = state.trickNumber;
  if (cardsInTrick(state) == 0) {
    state.ledSuit = suit;
    state.bestRank = rank;
    state.bestSuit = suit;
  } else if (beatsBestCard(rank, suit, state.bestRank, state.bestSuit, state.isNullGame() ? 0 : state.trumpSuit)) {
    state.bestRank = rank;
    state.bestSuit = suit;
  }
  state.playedRank[trick][seat] = rank;
  state.playedSuit[trick][seat] = suit;
  state.handSuit[slot][seat] = rank * 10 + suit;
  state.handRank[slot][seat] = 0;
  noteCardPlayed(state, seat, trick);
}

inline void recordCard(GameState& state, int seat, const std::string& cardName) {
  recordCard(state, seat, slotOf(state, seat, cardName));
}

// Decides the winner and updates what the driver updates; returns the winner.
inline int finishTrick(GameState& state) {
  const int trick = state.trickNumber;
  const int winner = trickWinner(state, trick, state.bestRank, state.bestSuit);
  noteTrickComplete(state, trick, winner);
  ++state.tricksWon[winner];
  if (winner == state.declarerSeat) ++state.declarerTricks;
  const int leader = state.trickLeader[trick];
  if (state.firstLedSuit[leader] == 0) state.firstLedSuit[leader] = state.ledSuit;
  if (state.ledSuit == state.trumpSuit && !state.isNullGame()) ++state.trumpLeads;
  state.leaderSeat = winner;
  state.trickLeader[trick + 1] = winner;
  return winner;
}

}  // namespace skat::test
