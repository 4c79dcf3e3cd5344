// What an Expert seat reads off the table before it searches, taken from the
// game state: the game, the three playing seats in turn order (player 0 is
// forehand), every hand and the skat as card masks, the trick in progress,
// the declarer's card points so far, and what each seat has shown by not
// following suit. What the seat may know of it is sorted out by the deal
// sampler (knowledgeOf).
#pragma once

#include <array>
#include <cstdint>

#include "rules/game_state.h"
#include "search/open_solver.h"
#include "search/search_game.h"

namespace skat {

// The table as the search reads it (readTable).
struct TableReading {
  SearchGame game{SearchKind::Suit, 4};
  std::array<int, 3> seatOfPlayer{};
  int declarer = 0;  // player index
  std::array<CardMask, 3> hands{};
  CardMask skat = 0;
  CardMask played = 0;          // every card on the table or in a finished trick
  OpenPosition position;        // the hands and the trick in progress
  int declarerTrickPoints = 0;  // in the declarer's finished tricks (the skat not counted)
  int declarerTricks = 0;
  int tricksDone = 0;
  // [player]: bit g set when the player showed it has no card of group g.
  std::array<unsigned, 3> voids{};

  int playerOfSeat(int seat) const {
    for (int p = 0; p < 3; ++p)
      if (at(seatOfPlayer, p) == seat) return p;
    return -1;
  }
};

// The search kind of the declared game.
SearchGame searchGameOf(const GameState& state);

// Reads the deal in progress: hands, skat (slots 1 and 2 of holder 5), tricks.
TableReading readTable(const GameState& state);

// The mask of a holder's cards (slots 1..10; the skat's slots 1..2).
CardMask holderMask(const GameState& state, const SearchGame& game, int holder);

// The game value levels a declarer's cards give in a suit game (trumpSuit
// 1..4) or Grand (5): matadors with or without, plus one.
int matadorLevels(CardMask naturalCards, int trumpSuit);
// A mask over natural card numbers (bit n - 1 for card n).
CardMask naturalMask(const SearchGame& game, CardMask gameCards);

}  // namespace skat
