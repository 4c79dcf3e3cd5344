// The last three tricks of the open-handed solver, worked out in place
// without the table: every line of play with cut-offs, one card of each pair
// of equal cards in a hand. Near the end of the game this is quicker than the
// search with its table, bounds and order of the cards.
#pragma once

#include <array>
#include <cstdint>

#include "search/solver_position.h"

namespace skat::solver {

// The last trick, whose cards in play are `all`: every hand holds one card,
// so the play is forced.
int lastTrick(const Position& pos, CardMask all);

// The last two tricks, `leader` to lead and `byPlayer` the hands by seat:
// every line of play of the first (at most two cards a hand), the second
// forced, with cut-offs in the window (alpha, beta).
int lastTwoTricks(const Position& pos, int leader, const std::array<CardMask, 3>& byPlayer, int alpha, int beta);

// The last three tricks of `pos` at the start of a trick: every line of play
// of the first, each followed by the last two tricks, with cut-offs in the
// window (alpha, beta). Counts each line of the first trick in `nodes`.
int lastThreeTricks(const Position& pos, int alpha, int beta, std::uint64_t& nodes);

}  // namespace skat::solver
