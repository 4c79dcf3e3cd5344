// A position of open-handed play, as the solver and the Expert card play
// pass it around: the three hands (every card known), the declarer, and the
// trick in progress.
#pragma once

#include <array>

#include "search/search_game.h"

namespace skat {

// The value of a Null game in which the declarer takes no trick (one it
// loses is worth 0); a suit game or Grand is worth the declarer's card points.
inline constexpr int kNullWin = 1;

// Players 0..2 in turn order (player p + 1 plays after p).
struct OpenPosition {
  std::array<CardMask, 3> hands{};
  int declarer = 0;
  int leader = 0;                    // leads the trick in progress
  std::array<int, 2> trick{-1, -1};  // bits of the cards already on it, in order
  int trickCount = 0;

  int toMove() const { return (leader + trickCount) % 3; }
  CardMask trickMask() const;
  bool finished() const { return trickCount == 0 && (hands[0] | hands[1] | hands[2]) == 0; }

  // What playing a card did: when it was the trick's third card, the player
  // who takes the trick (and leads the next) and the trick's cards.
  struct Played {
    int winner = -1;  // -1: the trick goes on
    CardMask cards = 0;
  };
  // Plays the card `bit` of the player to move.
  Played play(const SearchGame& game, int bit);
};

}  // namespace skat
