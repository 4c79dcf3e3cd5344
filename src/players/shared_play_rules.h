// Rules that several card-play chains of suit games and Grand share. Each
// names a hand slot or passes with 0, and names only cards the seat may play.
#pragma once

#include "players/play_context.h"

namespace skat {

// Follow low: the lowest card of the led suit, when the seat holds it.
int followLow(const PlayContext& ctx);

// Trump fallback: the lowest trump when the seat leads or is the declarer or
// a draw from the random source falls below 0.2; otherwise the highest of
// the bottom run of trumps (those with as many unseen higher trumps as the
// lowest one).
int trumpFallback(const PlayContext& ctx);

// Discard trio: the lowest card of the shortest suit among (a) side suits
// with beatable cards that hold once-beaten cards or a single card, (b) side
// suits with beatable cards, (c) any suit; the first group with a suit wins.
int discardTrio(const PlayContext& ctx);

// Ruff rule: the first of the trump ace, ten, king and queen held that an
// unseen trump can still beat; else the lowest trump when it is a master.
int ruffRule(const PlayContext& ctx);

// The seat cannot follow: discard rules that come before ruffing.
int voidRules(const PlayContext& ctx);

// The end of every chain: always names a card the seat may play.
int chainFallback(const PlayContext& ctx);

}  // namespace skat
