// Small counting routines over the hand and trick tables, used by the
// computer players and the settlement.
#pragma once

#include <array>
#include <cstdint>

#include "rules/game_state.h"

namespace skat {

// The slot holds a card of `suit` (for the skat only slots 1 and 2 count).
inline bool holdsSuitCard(const GameState& state, int holder, int slot, int suit) {
  if (holder < 1 || holder > kHolders || slot < 1 || slot > kSlots) return false;
  if (holder == kSkatHolder && slot > 2) return false;
  return state.handRank[slot][holder] != 0 && state.handSuit[slot][holder] == suit;
}

// Cards of `suit` in the holder's slots 1..10. With the trump suit of a
// coded hand this counts every trump, jacks included.
inline int countSuit(const GameState& state, int holder, int suit) {
  if (holder < 1 || holder > kHolders) return 0;
  const int last = holder == kSkatHolder ? 2 : kSlots;
  int count = 0;
  for (int slot = 1; slot <= last; ++slot)
    count += state.handRank[slot][holder] != 0 && state.handSuit[slot][holder] == suit;
  return count;
}

// Slot numbers (0 = none) at the ends of one suit of one holder.
struct SuitExtremes {
  int second = 0;
  int third = 0;
  int lowest = 0;
  int highest = 0;
};

// who = holder 1..5 asks for the high end: highest, second and third highest
// and the lowest slot. who = holder + 5 asks for the low end: lowest and
// second lowest (in `second`), `third` 0 and `highest` the first slot of the
// suit found. Slots are scanned 1..10; a later card takes a place when the
// place is empty or the card is strictly higher (high end) or lower (low
// end), pushing the previous holders of that end one place down.
SuitExtremes suitExtremes(const GameState& state, int who, int suit);

// Card points of a rank: jack 2, ace 11, ten 10, king 4, queen 3, others 0.
// `coded` reads the rank as a trump-order code; Null games always read
// natural ranks.
inline int cardPoints(const GameState& state, int rank, bool coded);

namespace detail {

// Card points by rank code, in trump-order coding and in the natural one.
struct PointTables {
  std::array<std::int8_t, 32> coded{};
  std::array<std::int8_t, 32> natural{};
  constexpr PointTables() {
    for (int rank = kCodedDiamondJack; rank <= kCodedClubJack; ++rank) coded[static_cast<std::size_t>(rank)] = 2;
    coded[kCodedAce] = 11;
    coded[kCodedTen] = 10;
    coded[kCodedKing] = 4;
    coded[kCodedQueen] = 3;
    natural[kJack] = 2;
    natural[kAce] = 11;
    natural[kTen] = 10;
    natural[kKing] = 4;
    natural[kQueen] = 3;
  }
};
inline constexpr PointTables kPointTables{};

}  // namespace detail

inline int cardPoints(const GameState& state, int rank, bool coded) {
  if (static_cast<unsigned>(rank) >= 32u) return 0;
  const auto& table = coded && !state.isNullGame() ? detail::kPointTables.coded : detail::kPointTables.natural;
  return table[static_cast<std::size_t>(rank)];
}

// Points of the tricks 1..tricksPlayed won by the seat (the winner of trick
// t is trickLeader[t + 1]); the declarer's skat is added with withSkat.
int trickPoints(const GameState& state, int seat, int tricksPlayed, bool coded, bool withSkat);

// Points of the cards in the seat's slots 1..10.
int handPoints(const GameState& state, int seat, bool coded);

struct PointExtremes {
  int lowSlot = 0;
  int highSlot = 0;
};

// The seat's card of `suit` with the fewest and with the most points
// (trump-order reading); ties keep the first slot.
PointExtremes pointExtremes(const GameState& state, int seat, int suit);

}  // namespace skat
