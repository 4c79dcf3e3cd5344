// The Null safety of one suit of one seat: how likely the seat is to be
// forced to take a trick with it. Natural coding (Null order 7 8 9 10 J Q K A).
#pragma once

#include <array>

#include <cstdint>

#include "rules/game_state.h"

namespace skat {

// focus values beside a card rank.
inline constexpr int kDangerPlain = 0;
inline constexpr int kDangerWithSkat = 1;  // the declarer's skat cards join the walk

struct NullDanger {
  int danger = 0;   // how far the worst card sticks out above the cards that can go under it
  int length = 0;   // cards walked
  int safeLow = 0;  // low cards that can always duck
};

// Walks the seat's cards of the suit from the lowest up. For a card b,
// `lower` counts the cards of the suit below b that have not been played
// (own cards included) and `own` the seat's cards already walked; a card
// with 2 * own < lower is dangerous by lower - 2 * own, otherwise it extends
// the run of safe low cards. With focus > 3 the walk stops at the card of
// that rank and reports its danger alone. Except for the human's seat, a
// suit that every other playing seat is known to be void in has no danger.
NullDanger nullSuitDanger(const GameState& state, int seat, int suit, int focus);

// The cards that walk reads, gathered once for several walks of one suit.
struct NullSuitCards {
  bool noDanger = false;     // a bad seat or suit, or every other seat known void
  std::uint32_t held = 0;    // bit r: the seat (with withSkat, or the skat) holds natural rank r
  std::uint32_t played = 0;  // bit r: rank r of the suit has been played
};
// withSkat joins the declarer's skat cards as kDangerWithSkat does.
NullSuitCards nullSuitCards(const GameState& state, int seat, int suit, bool withSkat);
// nullSuitCards of suits 1..4 at once (entry 0 unused), from one look at the
// hand and the tricks.
std::array<NullSuitCards, 5> nullSuitCardsOfAllSuits(const GameState& state, int seat, bool withSkat);
NullDanger nullSuitDanger(const NullSuitCards& cards, int focus);

// What several walks of one suit report, from one walk: the plain walk, the
// danger of each of the three highest cards held as the focus (0 past the
// suit's length), and the walk with the jack as the focus.
struct NullSuitProfile {
  NullDanger plain;
  std::array<int, 3> topDanger{};
  NullDanger jack;
};
NullSuitProfile nullSuitProfile(const NullSuitCards& cards);

}  // namespace skat
