// Card play of a computer seat in a suit game or Grand: picks the rule chain
// for the seat's place in the trick and its role, and runs it.
#pragma once

#include "rules/game_state.h"
#include "rules/played_cards.h"
#include "rules/random_source.h"

namespace skat {

struct PlayContext;

// The slot (1..10) of the card the seat plays at `position` (1 leads, 2, 3)
// of the trick in progress. Expects, besides the hands in trump-order
// coding: the seat's per-suit counts fresh (refreshSuitCounts), trickNumber,
// trickLeader[trickNumber], the cards already played to this trick in the
// trick tables, ledSuit, bestRank and bestSuit when position > 1, and the
// trump-lead count. The returned card is always one the seat may play.
// The Grand opening may raise trumpLeads to 5; the random source decides
// some trump plays of the defenders.
int chooseTrumpGameCard(GameState& state, RandomSource& random, int seat, int position);
// The same with a snapshot of the cards taken since the last change.
int chooseTrumpGameCard(GameState& state, RandomSource& random, int seat, int position, const PlayedCards& played);

// The same for the seat, place and cards of a context.
int chooseTrumpGameCard(PlayContext& ctx);
// The card the rule chains choose, before the last check that replaces a
// card the seat may not play (0 would mean no rule chose; the chains end in
// fallbacks, so it never is).
int trumpGameChainCard(GameState& state, RandomSource& random, int seat, int position);

}  // namespace skat
