/*
 * Prepares each new deal in a fixed order: clear the table, move middlehand on, deal, sort the
 * human's hand and record the hands. The seat that sits out depends on middlehand and gets no
 * cards, so it must be settled before dealCards runs. The record is taken after the sort and so
 * keeps the human's cards in sorted order.
 */
#include "driver/deal.h"

#include <cmath>

#include "rules/hand_sort.h"

namespace skat {

// With four players the seat two places on from middlehand sits out: middlehand 3 gives 5, which
// wraps to 1. With neverSitOut set, the human's turn to sit out falls to kSeatLeft.
void deriveSitOut(GameState& state) {
  if (state.playerCount != 4) {
    state.sitOutSeat = kSeatTop;
    return;
  }
  int sitOut = state.middlehandSeat + 2;
  if (sitOut > kSeats) sitOut -= kSeats;
  if (sitOut == kHumanSeat && state.neverSitOut == kTrueFlag) sitOut = kSeatLeft;
  state.sitOutSeat = sitOut;
}

void chooseFirstMiddlehand(GameState& state, RandomSource& random) {
  // Nearest whole number, halves to the even neighbour.
  state.middlehandSeat = static_cast<int>(std::nearbyint(random.next() * 4.0));
  // The draw can round to 0 as well as 4; moveDealOn takes either to seat 1.
  deriveSitOut(state);
}

// Leaves the hands alone, so the same cards can be played afresh.
void clearHandProgress(GameState& state) {
  for (int seat = 1; seat <= kSeats; ++seat) {
    for (int trick = 1; trick <= kTricks; ++trick) state.playedRank[trick][seat] = 0;
    state.firstLedSuit[seat] = 0;
    state.tricksWon[seat] = 0;
  }
  state.bidHistory = {};
  state.leaderSeat = 0;
  state.declarerSeat = 0;
  state.trumpSuit = 0;
  state.acceptUpToLimit = 0;
  state.bidPanelAnswer = 0;
  state.trumpCoded = {};
  resetCardMemory(state);
  state.declarerLacks = {};
  state.handSuitCount = {};
  state.beatableCount = {};
  state.beatableTwiceCount = {};
}

void clearForNewDeal(GameState& state) {
  for (int holder = 1; holder <= kHolders; ++holder) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      state.handRank[slot][holder] = 0;
      state.handSuit[slot][holder] = 0;
    }
  }
  clearHandProgress(state);
}

// Skips the seat that sat out in the last deal, then derives the new one from the new middlehand.
void moveDealOn(GameState& state) {
  for (int step = 0; step < kSeats; ++step) {
    state.middlehandSeat = state.middlehandSeat % kSeats + 1;
    if (state.middlehandSeat != state.sitOutSeat) break;
  }
  deriveSitOut(state);
}

void dealCards(GameState& state, RandomSource& random) {
  for (int suit = 1; suit <= 4; ++suit) {
    for (int r = 1; r <= 8; ++r) {
      // Suit 2 with r 1 goes to place 9 with rank 7.
      const int k = (suit - 1) * 8 + r;
      state.deckRank[k] = r + 6;
      state.deckSuit[k] = suit;
    }
  }
  for (int seat = 1; seat <= kSeats; ++seat) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (seat == state.sitOutSeat) {
        state.handRank[slot][seat] = 0;
        state.handSuit[slot][seat] = 0;
        continue;
      }
      int k = 0;
      // Draw until an undealt card comes up. A generator that keeps hitting
      // dealt cards (only a broken one would) falls back to the first
      // undealt card instead of looping for ever.
      for (int attempt = 0; attempt < 10000; ++attempt) {
        // A draw of 0.5 picks card 17 of 32.
        const int drawn = static_cast<int>(random.next() * kCardsInDeck) + 1;
        if (drawn >= 1 && drawn <= kCardsInDeck && state.deckRank[drawn] != 0) {
          k = drawn;
          break;
        }
      }
      for (int card = 1; k == 0 && card <= kCardsInDeck; ++card)
        if (state.deckRank[card] != 0) k = card;
      state.handRank[slot][seat] = state.deckRank[k];
      state.handSuit[slot][seat] = state.deckSuit[k];
      // Rank 0 marks the card as dealt, for later draws and for the skat below.
      state.deckRank[k] = 0;
    }
  }
  int skatSlot = 1;
  for (int k = 1; k <= kCardsInDeck && skatSlot <= 2; ++k) {
    if (state.deckRank[k] == 0) continue;
    state.handRank[skatSlot][kSkatHolder] = state.deckRank[k];
    state.handSuit[skatSlot][kSkatHolder] = state.deckSuit[k];
    ++skatSlot;
  }
}

void recordDealtHands(GameState& state) {
  for (int player = 0; player <= kHolders; ++player) {
    DealtHand& dealt = state.dealtHands[player];
    dealt = {};
    if (player == 0) continue;
    for (int slot = 0; slot <= kSlots; ++slot) {
      // Rank and suit alternate: slot 3 fills bytes 6 and 7.
      dealt[2 * slot] = static_cast<std::uint8_t>(state.handRank[slot][player]);
      dealt[2 * slot + 1] = static_cast<std::uint8_t>(state.handSuit[slot][player]);
    }
  }
}

void newDeal(GameState& state, RandomSource& random) {
  clearForNewDeal(state);
  moveDealOn(state);
  dealCards(state, random);
  sortHand(state, kHumanSeat);
  // Only the lowest bit counts: option 3 gives 1, option 2 gives 0.
  state.kontraState = state.kontraOption & 1;
  recordDealtHands(state);
}

}  // namespace skat
