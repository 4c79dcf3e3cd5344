// The cards played so far in the hand, per suit, as bit masks of their codes:
// a snapshot of the trick tables for routines that ask many questions about
// the cards still out while nothing is played.
#pragma once

#include <array>
#include <cstdint>

#include "rules/game_state.h"

namespace skat {

// Number of set bits. Written out so that it stays inline on every x86-64
// (std::popcount becomes a library call without the POPCNT instruction).
constexpr int countBits(std::uint32_t bits) {
  bits = bits - ((bits >> 1) & 0x55555555u);
  bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
  return static_cast<int>((((bits + (bits >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

struct PlayedCards {
  // [suit 0..5]: bit c is set when a card of code c of the suit has been
  // played in tricks 1..trickNumber.
  std::array<std::uint32_t, kSuitsWithGrand + 1> codes{};

  static PlayedCards of(const GameState& state) {
    PlayedCards played;
    const int lastTrick = state.trickNumber > kTricks ? kTricks : state.trickNumber;
    for (int trick = 1; trick <= lastTrick; ++trick) {
      for (int seat = 1; seat <= kSeats; ++seat) {
        const int rank = state.playedRank[trick][seat];
        const int suit = state.playedSuit[trick][seat];
        if (rank > 0 && rank < 32 && suit >= 0 && suit <= kSuitsWithGrand)
          played.codes[static_cast<std::size_t>(suit)] |= 1u << rank;
      }
    }
    return played;
  }
};

}  // namespace skat
