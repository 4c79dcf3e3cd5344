/*
 * Advances a position card by card; a trick's third card settles it and passes the lead to its
 * winner.
 */
#include "search/open_position.h"

namespace skat {

CardMask OpenPosition::trickMask() const {
  CardMask mask = 0;
  for (int i = 0; i < trickCount; ++i) mask |= CardMask{1} << at(trick, i);
  return mask;
}

OpenPosition::Played OpenPosition::play(const SearchGame& game, int bit) {
  const int player = toMove();
  at(hands, player) &= ~(CardMask{1} << bit);
  if (trickCount < 2) {
    at(trick, trickCount) = bit;
    ++trickCount;
    return {};
  }
  // The winning place counts from the leader: leader 2 and place 2 give player 1. trickMask() must
  // run before trickCount is cleared.
  const Played played{(leader + game.winningPlace(trick[0], trick[1], bit)) % 3, trickMask() | CardMask{1} << bit};
  leader = played.winner;
  // The old bits stay in trick, ignored while the count is 0.
  trickCount = 0;
  return played;
}

}  // namespace skat
