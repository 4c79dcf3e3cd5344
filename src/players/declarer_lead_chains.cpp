/*
 * Picks the hand slot to lead by trying rules in a fixed order, where the first that fits wins and
 * 0 means no lead was found. The two suit-game chains try their trump rules first, then
 * trumpFallback, and end in the shared side-suit rules. Moving a rule changes which hands reach
 * the ones after it. Only the Grand chain writes to the game state.
 */
#include "players/declarer_lead_chains.h"

#include "players/shared_play_rules.h"
#include "rules/card_count.h"

namespace skat {

namespace {

int highestTrump(const PlayContext& ctx) { return ctx.highestSlot(ctx.trump); }
int lowestTrump(const PlayContext& ctx) { return ctx.lowestSlot(ctx.trump); }

bool allTrumpsBeatable(const PlayContext& ctx) {
  // The first test matters: without trumps both counts would be 0 and equal, and the callers would
  // go on to lead a trump that is not there.
  return ctx.held(ctx.trump) > 0 && ctx.beatable(ctx.trump) == ctx.held(ctx.trump);
}

int jacksHeld(const PlayContext& ctx) {
  int jacks = 0;
  // Jacks are coded above the other trumps, so one comparison finds them.
  for (int slot = 1; slot <= kSlots; ++slot)
    if (holdsSuitCard(ctx.state, ctx.seat, slot, ctx.trump) && ctx.rankAt(slot) >= kCodedDiamondJack) ++jacks;
  return jacks;
}

int smallTrumpsHeld(const PlayContext& ctx) {
  int small = 0;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (holdsSuitCard(ctx.state, ctx.seat, slot, ctx.trump) && ctx.rankAt(slot) <= kNine) ++small;
  return small;
}

}  // namespace

int openingLeadChain(const PlayContext& ctx) {
  const int trumps = ctx.held(ctx.trump);
  if (ctx.masters(ctx.trump) >= 1) return highestTrump(ctx);
  if (trumps >= 2 && allTrumpsBeatable(ctx) && ctx.onceBeaten(ctx.trump) >= 2) return highestTrump(ctx);
  // A suit game has eleven trumps, so with nine in hand at most two are elsewhere and a low one is
  // enough to draw them.
  if (trumps >= 9) return lowestTrump(ctx);
  // Five trumps with two jacks and the ten lead the highest; the same holding with four trumps
  // goes on to the fallback.
  if (trumps >= 5 && jacksHeld(ctx) >= 2 &&
      (ctx.slotWithCode(ctx.trump, kCodedAce) != 0 || ctx.slotWithCode(ctx.trump, kCodedTen) != 0))
    return highestTrump(ctx);
  if (const int slot = trumpFallback(ctx); slot != 0) return slot;
  return declarerSideSuitLead(ctx);
}

int continuationChain(const PlayContext& ctx) {
  const int trump = ctx.trump;
  // This turns false as soon as one defender is assumed void, even if the other may still hold
  // trumps.
  const bool defendersHoldTrumps = !ctx.aDefenderAssumedVoid(trump);
  const int out = ctx.unseenInSuit(trump);
  if (ctx.masters(trump) >= 1) return highestTrump(ctx);
  if (defendersHoldTrumps && allTrumpsBeatable(ctx) && ctx.onceBeaten(trump) >= 2 && out > 1) return highestTrump(ctx);
  // A single outstanding trump is drawn even when a defender is assumed void, since the other may
  // hold it. The card led is the one pointExtremes gives as low, not the lowest in rank.
  if (allTrumpsBeatable(ctx) && ((out > 1 && defendersHoldTrumps) || out == 1))
    return pointExtremes(ctx.state, ctx.seat, trump).lowSlot;
  // Exactly two small trumps are meant; one or three go on to the queen and king.
  if (defendersHoldTrumps && smallTrumpsHeld(ctx) == 2) return lowestTrump(ctx);
  if (const int queen = ctx.slotWithCode(trump, kCodedQueen); queen != 0) return queen;
  if (const int king = ctx.slotWithCode(trump, kCodedKing); king != 0) return king;
  if (const int slot = trumpFallback(ctx); slot != 0) return slot;
  return declarerSideSuitLead(ctx);
}

int declarerSideSuitLead(const PlayContext& ctx) {
  if (const int suit = longestSideSuit(ctx, [&](int s) { return ctx.masters(s) >= 2; }); suit != 0)
    return ctx.highestSlot(suit);
  if (const int suit = longestSideSuit(ctx, [&](int s) { return ctx.masters(s) >= 1; }); suit != 0)
    return ctx.highestSlot(suit);
  const auto weakButOnceBeaten = [&](int s) { return ctx.masters(s) == 0 && ctx.onceBeaten(s) >= 2; };
  // With no master and the king second, the suit is headed by the ten while the ace is out.
  // Leading the king draws the ace at a cost of 4 points instead of 10 and leaves the ten high.
  const int kingSuit = firstSideSuit(
      ctx, [&](int s) { return weakButOnceBeaten(s) && ctx.rankAt(ctx.secondHighestSlot(s)) == kCodedKing; });
  if (kingSuit != 0) return ctx.secondHighestSlot(kingSuit);
  if (const int suit = firstSideSuit(ctx, weakButOnceBeaten); suit != 0) return ctx.secondHighestSlot(suit);
  if (const int suit = longestSideSuit(ctx, [](int) { return true; }); suit != 0) return ctx.lowestSlot(suit);
  return 0;
}

int grandOpeningChain(PlayContext& ctx) {
  const int jacks = kGrandTrumps;
  const int unseenJacks = ctx.unseenInSuit(jacks);
  // Once no jack is unseen, leading a master jack would draw nothing, so the rule is skipped.
  if (ctx.masters(jacks) >= 1 && unseenJacks > 0) return highestTrump(ctx);
  const bool defenderKnownVoid = [&] {
    for (int other = 1; other <= kSeats; ++other)
      if (other != ctx.seat && other != ctx.state.sitOutSeat && ctx.knownVoid(jacks, other)) return true;
    return false;
  }();
  // A low jack is led only while two or more are unseen and neither defender is known to be void.
  if (ctx.holds(jacks) && ctx.masters(jacks) == 0 && !defenderKnownVoid && unseenJacks >= 2) return lowestTrump(ctx);
  // The write outlasts this call, so the function must not be called merely to ask for a lead.
  ctx.state.trumpLeads = 5;
  return 0;
}

}  // namespace skat
