#include "players/shared_play_rules.h"

#include <cassert>

#include "rules/card_count.h"

namespace skat {

namespace {

// A trump of this code (ace 13, ten 12, ...) held by the seat.
int trumpWithCode(const PlayContext& ctx, int code) { return ctx.slotWithCode(ctx.trump, code); }

// The seat has no card of the led suit (and is not leading).
bool voidInLedSuit(const PlayContext& ctx) { return !ctx.leading() && !ctx.holds(ctx.ledSuit()); }

}  // namespace

int followLow(const PlayContext& ctx) { return ctx.canFollow() ? ctx.lowestSlot(ctx.ledSuit()) : 0; }

int trumpFallback(const PlayContext& ctx) {
  if (!ctx.holds(ctx.trump) || !ctx.maySuit(ctx.trump)) return 0;
  const int lowest = ctx.lowestSlot(ctx.trump);
  if (ctx.leading() || ctx.isDeclarer || ctx.random.next() < 0.2) return lowest;
  const HigherCardsOut out = ctx.outlook(ctx.trump);
  const auto unseenAbove = [&](int slot) {
    const int count = out.above(ctx.rankAt(slot));
    assert(count == ctx.unseenAboveSlot(slot));
    return count;
  };
  const int run = unseenAbove(lowest);
  int chosen = lowest;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (!holdsSuitCard(ctx.state, ctx.seat, slot, ctx.trump) || unseenAbove(slot) != run) continue;
    if (ctx.rankAt(slot) > ctx.rankAt(chosen)) chosen = slot;
  }
  return chosen;
}

int discardTrio(const PlayContext& ctx) {
  int suit = shortestSuit(ctx, [&](int s) {
    return ctx.isSideSuit(s) && ctx.maySuit(s) && ctx.beatable(s) > 0 && (ctx.onceBeaten(s) > 0 || ctx.held(s) == 1);
  });
  if (suit == 0)
    suit = shortestSuit(ctx, [&](int s) { return ctx.isSideSuit(s) && ctx.maySuit(s) && ctx.beatable(s) > 0; });
  if (suit == 0) suit = shortestSuit(ctx, [&](int s) { return ctx.maySuit(s); });
  return suit == 0 ? 0 : ctx.lowestSlot(suit);
}

int ruffRule(const PlayContext& ctx) {
  if (!ctx.holds(ctx.trump) || !ctx.maySuit(ctx.trump)) return 0;
  for (int code : {kCodedAce, kCodedTen, kCodedKing, kCodedQueen}) {
    const int slot = trumpWithCode(ctx, code);
    if (slot != 0 && !ctx.isMaster(slot)) return slot;
  }
  const int lowest = ctx.lowestSlot(ctx.trump);
  return ctx.isMaster(lowest) ? lowest : 0;
}

int voidRules(const PlayContext& ctx) {
  if (!voidInLedSuit(ctx)) return 0;

  // Without trumps, and with nobody behind who could ruff against the seat:
  // cards of a suit that the leader can ruff will never make a trick, so the
  // cheapest of them goes.
  const bool behindCanRuff = ctx.position == 2 && ctx.isOpponent(ctx.next) && !ctx.assumedVoid(ctx.trump, ctx.next);
  if (!ctx.holds(ctx.trump) && !behindCanRuff) {
    const int leader = ctx.trickLeader();
    int chosen = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
      const int suit = ctx.suitAt(slot);
      if (ctx.rankAt(slot) == 0 || !ctx.isSideSuit(suit) || leader == ctx.seat || !ctx.assumedVoid(suit, leader))
        continue;
      if (chosen == 0 || ctx.pointsAt(slot) < ctx.pointsAt(chosen)) chosen = slot;
    }
    if (chosen != 0) return chosen;
  }

  // A declarer short of trumps keeps them for the tricks that matter: on a
  // trick without points it throws a worthless losing singleton instead of
  // ruffing.
  if (ctx.isDeclarer && ctx.holds(ctx.trump) && ctx.trickPointsSoFar() == 0 &&
      ctx.held(ctx.trump) <= ctx.unseenInSuit(ctx.trump)) {
    const int suit = firstSideSuit(ctx, [&](int s) {
      const int slot = ctx.lowestSlot(s);
      return ctx.held(s) == 1 && ctx.pointsAt(slot) == 0 && !ctx.isMaster(slot);
    });
    if (suit != 0) return ctx.lowestSlot(suit);
  }
  return 0;
}

int chainFallback(const PlayContext& ctx) {
  if (const int slot = followLow(ctx); slot != 0) return slot;
  if (ctx.leading()) {
    // A lead nobody chose: the lowest card of the longest side suit keeps
    // the trumps and the high cards.
    const int suit = longestSideSuit(ctx, [](int) { return true; });
    if (suit != 0) return ctx.lowestSlot(suit);
    if (ctx.holds(ctx.trump)) return ctx.lowestSlot(ctx.trump);
  }
  if (const int slot = discardTrio(ctx); slot != 0) return slot;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (ctx.mayPlay(slot)) return slot;
  return 0;
}

}  // namespace skat
