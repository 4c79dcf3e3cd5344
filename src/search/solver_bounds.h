// Bounds on the value of a position at the start of a trick, from the card
// points each side takes for sure: a position whose bounds lie outside the
// window of the search needs no search.
#pragma once

#include "search/solver_position.h"

namespace skat::solver {

// The card points the declarer takes for sure from the position (the value is
// at least this), and those the defenders take (the value is at most the
// points in play less this); 0 where a side has no sure trick.
struct SurePoints {
  int declarer = 0;
  int defenders = 0;
};

// The sure points of the position, whose cards in play are `all`: the
// highest trumps still in play, as far as one side holds them all, win a
// trick each whenever they are played; and the player on lead can cash the
// top cards it holds in a plain suit, one trick a round, as long as no other
// player can ruff (a player holding trumps has to follow the suit for as many
// rounds). Each of those tricks also takes a card of every hand of the other
// side: at least its cheapest ones.
SurePoints surePoints(const Position& pos, CardMask all);

}  // namespace skat::solver
