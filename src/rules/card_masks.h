// Cards as bit masks of their codes, per suit: the played cards of the hand
// and the cards of every holder. A PlayedCards value is a snapshot of the
// trick and hand tables (played_cards.h builds it); GameState keeps one up to
// date while the tricks are played (card_mirror.h).
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "rules/cards.h"

namespace skat {

struct GameState;

// Number of set bits: the POPCNT instruction where the build may use it, else
// written out so that it stays inline (std::popcount becomes a library call
// without the instruction).
constexpr int countBits(std::uint32_t bits) {
#if defined(__POPCNT__)
  return std::popcount(bits);
#else
  bits = bits - ((bits >> 1) & 0x55555555u);
  bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
  return static_cast<int>((((bits + (bits >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
#endif
}

// Bit of the highest and of the lowest set bit's position (bits != 0).
constexpr int highestBit(std::uint32_t bits) { return 31 - __builtin_clz(bits); }
constexpr int lowestBit(std::uint32_t bits) { return __builtin_ctz(bits); }

// Bits of the codes above `rank`.
constexpr std::uint32_t codesAbove(int rank) { return rank >= 31 ? 0u : ~((2u << rank) - 1u); }
// Bits of the codes below `rank`.
constexpr std::uint32_t codesBelow(int rank) { return rank <= 0 ? 0u : rank >= 32 ? ~0u : (1u << rank) - 1u; }

// [suit 0..5]: bit c is set when a card of code c of the suit is in one place.
using SuitCodes = std::array<std::uint32_t, kSuitsWithGrand + 1>;

struct PlayedCards {
  // [suit 0..5]: bit c is set when a card of code c of the suit has been
  // played in tricks 1..trickNumber.
  SuitCodes codes{};
  // [holder 0..5]: the cards in each holder's slots (heldCodes), for the
  // holders whose bit is set in `built`.
  std::array<SuitCodes, kHolders + 1> held{};
  unsigned built = 0;

  // The played cards and every hand.
  static PlayedCards of(const GameState& state);
  // The played cards and (at least) the hands of the holders named (1..5).
  template <typename... Holders>
  static PlayedCards of(const GameState& state, Holders... holders);

  // The snapshot was taken with the holder's cards.
  bool has(int holder) const { return holder >= 1 && holder <= kHolders && (built & (1u << holder)) != 0; }

  // The cards of one holder; the snapshot must have been taken with it.
  const SuitCodes& hand(int holder) const {
    assert(has(holder));
    return held[static_cast<std::size_t>(holder)];
  }

  // The snapshot still describes the tables (for the debug checks).
  bool agreesWith(const GameState& state) const;
};

}  // namespace skat
