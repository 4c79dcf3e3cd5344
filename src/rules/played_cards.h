// The cards played so far in the hand and the cards in every hand, per suit,
// as bit masks of their codes: a snapshot of the trick and hand tables for
// routines that ask many questions about the cards still out while nothing
// is played and no hand changes. Debug builds check, wherever a snapshot is
// read, that it still agrees with the tables.
#pragma once

#include <array>
#include <cassert>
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

// Bit of the highest and of the lowest set bit's position (bits != 0).
constexpr int highestBit(std::uint32_t bits) { return 31 - __builtin_clz(bits); }
constexpr int lowestBit(std::uint32_t bits) { return __builtin_ctz(bits); }

// Bits of the codes above `rank`.
constexpr std::uint32_t codesAbove(int rank) { return rank >= 31 ? 0u : ~((2u << rank) - 1u); }
// Bits of the codes below `rank`.
constexpr std::uint32_t codesBelow(int rank) { return rank <= 0 ? 0u : rank >= 32 ? ~0u : (1u << rank) - 1u; }

// [suit 0..5]: bit c is set when a card of code c of the suit is in one place.
using SuitCodes = std::array<std::uint32_t, kSuitsWithGrand + 1>;

namespace detail {

// Adds one stored card to per-suit masks. Empty and played places (rank 0)
// and suits out of range land in bit 0 or entry 0, which the callers clear.
inline void addCode(SuitCodes& codes, int rank, int suit) {
  const auto index =
      static_cast<unsigned>(suit) <= static_cast<unsigned>(kSuitsWithGrand) ? static_cast<std::size_t>(suit) : 0u;
  codes[index] |= static_cast<unsigned>(rank) < 32u ? 1u << rank : 1u;
}

inline void clearUnused(SuitCodes& codes) {
  codes[0] = 0;
  for (std::uint32_t& suitCodes : codes) suitCodes &= ~1u;
}

}  // namespace detail

// The cards in the holder's slots 1..10 (the skat's slots 1 and 2) in the
// coding the holder is in; empty and played slots drop out.
inline SuitCodes heldCodes(const GameState& state, int holder) {
  SuitCodes held{};
  if (holder < 1 || holder > kHolders) return held;
  const int last = holder == kSkatHolder ? 2 : kSlots;
  for (int slot = 1; slot <= last; ++slot)
    detail::addCode(held, state.handRank[slot][holder], state.handSuit[slot][holder]);
  detail::clearUnused(held);
  return held;
}

// The cards played in tricks 1..trickNumber, in the coding they were played in.
inline SuitCodes playedCodes(const GameState& state) {
  SuitCodes played{};
  const int lastTrick = state.trickNumber > kTricks ? kTricks : state.trickNumber;
  for (int trick = 1; trick <= lastTrick; ++trick)
    for (int seat = 1; seat <= kSeats; ++seat)
      detail::addCode(played, state.playedRank[trick][seat], state.playedSuit[trick][seat]);
  detail::clearUnused(played);
  return played;
}

struct PlayedCards {
  // [suit 0..5]: bit c is set when a card of code c of the suit has been
  // played in tricks 1..trickNumber.
  SuitCodes codes{};
  // [holder 0..5]: the cards in each holder's slots (heldCodes), for the
  // holders whose bit is set in `built`.
  std::array<SuitCodes, kHolders + 1> held{};
  unsigned built = 0;

  // The played cards and every hand.
  static PlayedCards of(const GameState& state) { return of(state, 1, 2, 3, 4, kSkatHolder); }
  // The played cards and the hands of the holders named (1..5).
  template <typename... Holders>
  static PlayedCards of(const GameState& state, Holders... holders) {
    PlayedCards snapshot;
    snapshot.codes = playedCodes(state);
    (snapshot.add(state, holders), ...);
    return snapshot;
  }

  // The cards of one holder; the snapshot must have been taken with it.
  const SuitCodes& hand(int holder) const {
    assert(holder >= 1 && holder <= kHolders && (built & (1u << holder)) != 0);
    return held[static_cast<std::size_t>(holder)];
  }

  // The snapshot still describes the tables (for the debug checks).
  bool agreesWith(const GameState& state) const {
    if (codes != playedCodes(state)) return false;
    for (int holder = 1; holder <= kHolders; ++holder)
      if ((built & (1u << holder)) != 0 && held[static_cast<std::size_t>(holder)] != heldCodes(state, holder))
        return false;
    return true;
  }

 private:
  void add(const GameState& state, int holder) {
    if (holder < 1 || holder > kHolders || (built & (1u << holder)) != 0) return;
    held[static_cast<std::size_t>(holder)] = heldCodes(state, holder);
    built |= 1u << holder;
  }
};

}  // namespace skat
