// The value of a game: fixed values for the Null games; for suit games and
// Grand the base value times the levels (matadors + 1, Hand, Ouvert and the
// announcement levels).
#pragma once

#include "rules/game_state.h"

namespace skat {

struct GameValue {
  int value = 0;
  int nextValue = 0;     // one level higher (suit games and Grand)
  int secondValue = 0;   // two levels higher
  int overbidValue = 0;  // when a bid is given and value is below it: the least
                         // base * (levels + k) that reaches the bid; else 0
  int matadors = 0;      // the number after "with" or "without"
};

// Base value of a suit game or Grand: diamonds 9, hearts 10, spades 11,
// clubs 12, Grand 24.
int baseValue(int gameType);

// Fixed value of a Null game type 6..9 (Null Ouvert Hand is 59, or 69 with
// the option of ruleBits), 0 for other types.
int nullValue(int gameType, int ruleBits);

// The matador count of a suit game (gameType 1..4) or Grand (5) for the
// player's slots 1..10 and, with countSkat, the skat.
int countMatadors(const GameState& state, int player, int gameType, bool countSkat);

// The value of the game for `player`. skatTaken false is a Hand game (one
// more level); the Ouvert level comes from gameFlags. schneider and schwarz
// each add a level (the announcement bits of gameFlags reach the score
// through nextValue and secondValue at the settlement, not here). Null types
// return their fixed value in `value` only; type 0 returns all zeros.
GameValue calcGameValue(const GameState& state, int player, bool skatTaken, int gameType, bool countSkat,
                        bool schneider, bool schwarz, int bid);

// Whether the game, played with the skat taken and counted, reaches the
// current bid. Always true when `active` is false.
bool canReachBid(const GameState& state, int player, int gameType, bool active);

}  // namespace skat
