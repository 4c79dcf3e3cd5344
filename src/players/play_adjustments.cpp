#include "players/play_adjustments.h"

#include <cassert>

#include "rules/card_count.h"

namespace skat {

namespace {

bool validSlot(const PlayContext& ctx, int slot) { return slot >= 1 && slot <= kSlots && ctx.rankAt(slot) != 0; }

// Of the seat's other winning cards of the chosen card's suit with as many
// unseen higher cards as the chosen one, the one with the most points, when
// it has more than the chosen card.
int richestEquivalent(const PlayContext& ctx, int slot) {
  const int suit = ctx.suitAt(slot);
  // (A card of no suit, which no hand holds, is counted as unseenAbove does.)
  const bool validSuit = suit >= 1 && suit <= kSuitsWithGrand;
  const HigherCardsOut out = ctx.outlook(validSuit ? suit : 1);
  const auto unseenAbove = [&](int s) {
    const int count = validSuit ? out.above(ctx.rankAt(s)) : ctx.unseenAboveSlot(s);
    assert(count == ctx.unseenAboveSlot(s));
    return count;
  };
  const int unseen = unseenAbove(slot);
  int chosen = slot;
  for (int other = 1; other <= kSlots; ++other) {
    if (other == slot || !holdsSuitCard(ctx.state, ctx.seat, other, suit)) continue;
    if (unseenAbove(other) != unseen || !ctx.beatsBest(other) || !ctx.mayPlay(other)) continue;
    if (ctx.pointsAt(other) > ctx.pointsAt(chosen)) chosen = other;
  }
  return chosen;
}

}  // namespace

int leadCorrection(const PlayContext& ctx, int slot) {
  if (!ctx.leading() || !validSlot(ctx, slot) || !(ctx.isDeclarer || ctx.next == ctx.declarer)) return slot;
  const int suit = ctx.suitAt(slot);
  const bool validSuit = suit >= 1 && suit <= kSuitsWithGrand;
  const HigherCardsOut out = ctx.outlook(validSuit ? suit : 1);
  const auto isMaster = [&](int s) {
    const bool master = validSuit ? out.above(ctx.rankAt(s)) == 0 : ctx.isMaster(s);
    assert(master == ctx.isMaster(s));
    return master;
  };
  if (!isMaster(slot)) return slot;
  int chosen = slot;
  for (int other = 1; other <= kSlots; ++other) {
    if (other == slot || !holdsSuitCard(ctx.state, ctx.seat, other, suit) || !isMaster(other)) continue;
    if (ctx.rankAt(other) >= ctx.rankAt(chosen)) continue;
    if (ctx.isSideSuit(suit) && ctx.pointsAt(other) != ctx.pointsAt(slot)) continue;
    chosen = other;
  }
  return chosen;
}

int secondHandCorrection(const PlayContext& ctx, int slot) {
  if (ctx.position != 2 || !validSlot(ctx, slot) || !ctx.beatsBest(slot) || !ctx.isMaster(slot)) return slot;
  const int last = ctx.next;
  const int suit = ctx.suitAt(slot);
  // A master trump stands against everything; a plain master only against a
  // player who has no trump to ruff it with.
  const bool lastCannotTakeIt = !ctx.isOpponent(last) || suit == ctx.trump || ctx.assumedVoid(ctx.trump, last);
  return lastCannotTakeIt ? richestEquivalent(ctx, slot) : slot;
}

int thirdHandCorrection(const PlayContext& ctx, int slot) {
  if (ctx.position != 3 || !validSlot(ctx, slot) || !ctx.beatsBest(slot)) return slot;
  return richestEquivalent(ctx, slot);
}

int spitzeGuard(const PlayContext& ctx, int slot) {
  const GameState& state = ctx.state;
  if (!state.trumpGameInForce() || (state.gameFlags & kFlagSpitze) == 0 || !ctx.isDeclarer) return slot;
  if (state.trickNumber >= kTricks || !validSlot(ctx, slot)) return slot;
  if (ctx.suitAt(slot) != ctx.trump || ctx.rankAt(slot) != ctx.spitzeCode()) return slot;
  const bool free = ctx.leading() || ctx.ledSuit() != ctx.trump;
  if (!free && countSuit(state, ctx.seat, ctx.trump) < 2) return slot;  // it has to follow with it
  if (const int second = ctx.secondLowestSlot(ctx.trump); second != 0) return second;
  if (!free) return slot;
  int suit = 0;
  for (int s = 1; s <= 4; ++s) {
    if (!ctx.isSideSuit(s) || !ctx.holds(s)) continue;
    if (suit == 0 || ctx.unseenInSuit(s) > ctx.unseenInSuit(suit)) suit = s;
  }
  return suit == 0 ? slot : ctx.highestSlot(suit);
}

}  // namespace skat
