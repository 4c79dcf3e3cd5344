/*
 * Chooses the second card of a trick by trying rules in a fixed order: the first that names a slot
 * wins, and slot 0 hands over to the next. A hand that can follow the led suit ends in followLow
 * at the latest; one that cannot moves on to ruffs and discards, with chainFallback last. Later
 * rules rely on earlier ones having failed, so reordering them changes the play.
 */
#include "players/second_hand_chains.h"

#include "players/shared_play_rules.h"
#include "rules/card_count.h"

namespace skat {

namespace {

bool voidInPlainLead(const PlayContext& ctx) { return !ctx.holds(ctx.ledSuit()) && ctx.ledSuit() != ctx.trump; }

int beatingOrNothing(const PlayContext& ctx, int slot) { return slot != 0 && ctx.beatsBest(slot) ? slot : 0; }

// Points of the card led.
int leadPoints(const PlayContext& ctx) { return cardPoints(ctx.state, ctx.bestRank(), true); }

}  // namespace

int declarerSecondChain(const PlayContext& ctx) {
  const int led = ctx.ledSuit();
  const int trump = ctx.trump;
  const int next = ctx.next;
  if (ctx.holds(led)) {
    if (ctx.masters(led) >= 1 && !ctx.assumedVoid(led, next))
      if (const int slot = beatingOrNothing(ctx, ctx.highestSlot(led)); slot != 0) return slot;
    // With the next player assumed out of both the suit and trumps, nothing should take the trick
    // back, so a ten from two cards or a king is brought home although higher cards are still out.
    if (ctx.masters(led) == 0 && led != trump && ctx.assumedVoid(led, next) && ctx.assumedVoid(trump, next)) {
      const int slot = beatingOrNothing(ctx, ctx.highestSlot(led));
      if (slot != 0 && ((ctx.rankAt(slot) == kCodedTen && ctx.held(led) == 2) || ctx.rankAt(slot) == kCodedKing))
        return slot;
    }
    // All held cards of the suit can be beaten and a single one is still unseen, so that card
    // beats each of them; give the fewest points.
    if (ctx.beatable(led) == ctx.held(led) && !ctx.inferredVoid(led, next) && ctx.unseenInSuit(led) == 1)
      return pointExtremes(ctx.state, ctx.seat, led).lowSlot;
    if (ctx.bestRank() < kCodedKing)
      if (const int king = ctx.slotWithCode(led, kCodedKing); king != 0) return king;
    if (ctx.bestRank() < kCodedQueen)
      if (const int queen = ctx.slotWithCode(led, kCodedQueen); queen != 0) return queen;
    if (const int slot = ctx.lowestAbove(led, ctx.bestRank()); slot != 0) return slot;
    return followLow(ctx);
  }
  if (const int slot = voidRules(ctx); slot != 0) return slot;
  if (voidInPlainLead(ctx) && ctx.holds(trump)) {
    // Ruff high with a trump ace or ten while the player behind can neither
    // overruff (no trumps) nor is free to (he has to follow).
    if (ctx.assumedVoid(trump, next) || !ctx.knownVoid(led, next)) {
      // A master trump is passed over because it can win later anyway; an ace or ten that can
      // still be beaten scores here.
      for (int slot = 1; slot <= kSlots; ++slot) {
        if (!holdsSuitCard(ctx.state, ctx.seat, slot, trump)) continue;
        if ((ctx.rankAt(slot) == kCodedAce || ctx.rankAt(slot) == kCodedTen) && !ctx.isMaster(slot)) return slot;
      }
    }
    return ctx.lowestSlot(trump);
  }
  // No trump is left in the hand from here on: either trumps were led and could not be followed,
  // or the ruff above has returned.
  if (const int slot = discardTrio(ctx); slot != 0) return slot;
  if (const int slot = trumpFallback(ctx); slot != 0) return slot;
  return chainFallback(ctx);
}

int defenderSecondAfterDeclarerChain(const PlayContext& ctx) {
  const int led = ctx.ledSuit();
  const int trump = ctx.trump;
  const int partner = ctx.partner;
  if (ctx.holds(led)) {
    const int lowestWinner = ctx.lowestAbove(led, ctx.bestRank());
    if (lowestWinner != 0 && !ctx.isMaster(lowestWinner)) return lowestWinner;
    const int ten = ctx.slotWithCode(led, kCodedTen);
    if (ten != 0 && ctx.beatsBest(ten) && !ctx.isMaster(ten)) return ten;
    // A lowest winner that gets this far is a master, since the first rule took the others; with
    // the partner unable to help, it is spent.
    if (ctx.assumedVoid(led, partner) && ctx.assumedVoid(trump, partner) && lowestWinner != 0) return lowestWinner;
    if (!ctx.assumedVoid(led, partner) && ctx.unseenAbove(ctx.bestRank(), led) > 0) return ctx.lowestSlot(led);
    if (ctx.bestSuit() == led)
      if (const int slot = beatingOrNothing(ctx, ctx.highestSlot(led)); slot != 0) return slot;
    return followLow(ctx);
  }
  if (const int slot = ruffRule(ctx); slot != 0) return slot;
  if (const int slot = voidRules(ctx); slot != 0) return slot;
  if (!ctx.holds(trump))
    if (const int slot = discardTrio(ctx); slot != 0) return slot;
  if (const int slot = trumpFallback(ctx); slot != 0) return slot;
  return chainFallback(ctx);
}

int defenderSecondBeforeDeclarerChain(const PlayContext& ctx) {
  const int led = ctx.ledSuit();
  const int trump = ctx.trump;
  const int declarer = ctx.declarer;
  const int lead = ctx.bestRank();
  if (ctx.holds(led)) {
    // A valuable lead of the partner: make sure the trick is the defenders'.
    if (leadPoints(ctx) >= 3 && ctx.masters(led) >= 1 &&
        (!ctx.assumedVoid(led, declarer) || ctx.assumedVoid(trump, declarer))) {
      const int highest = ctx.highestSlot(led);
      if (ctx.rankAt(highest) > lead) return ctx.unseenAbove(lead, led) == 0 ? ctx.lowestSlot(led) : highest;
    }
    if (leadPoints(ctx) < 3 && ctx.unseenInSuit(led) >= 2) {
      const int cheapest = pointExtremes(ctx.state, ctx.seat, led).lowSlot;
      if (ctx.pointsAt(cheapest) == 0) return cheapest;
    }
    // Keep the ten (or the ace) back while a higher card is unseen.
    if (ctx.held(led) >= 2 && ctx.slotWithCode(led, kCodedTen) != 0 && ctx.unseenAbove(kCodedTen, led) >= 1)
      if (const int slot = ctx.highestBelow(led, kCodedTen); slot != 0) return slot;
    // With the ace in hand, the unseen cards above the ten can only be jacks, so this applies to a
    // trump lead.
    if (ctx.held(led) >= 2 && ctx.slotWithCode(led, kCodedAce) != 0 && ctx.unseenAbove(kCodedTen, led) >= 1)
      if (const int slot = ctx.highestBelow(led, kCodedAce); slot != 0) return slot;
    if (!ctx.assumedVoid(led, declarer)) {
      for (int code : {kCodedKing, kCodedQueen}) {
        const int slot = ctx.slotWithCode(led, code);
        if (slot == 0 || code <= lead) continue;
        const int aboveIt = ctx.unseenAbove(code, led);
        // The card must shut out at least one unseen card that would beat the lead. With ace, ten
        // and queen unseen above the lead, the king leaves two of three and is played; with only
        // ace and ten unseen, two against two, it is kept.
        if (aboveIt > 0 && ctx.unseenInSuit(led) > 1 && aboveIt < ctx.unseenAbove(lead, led)) return slot;
      }
    }
    return followLow(ctx);
  }
  // The declarer must be expected to follow suit or to have no trump left, else he could overruff.
  if (ctx.holds(trump) && (!ctx.assumedVoid(led, declarer) || ctx.assumedVoid(trump, declarer)))
    if (const int slot = ruffRule(ctx); slot != 0) return slot;
  if (const int slot = discardTrio(ctx); slot != 0) return slot;
  return chainFallback(ctx);
}

}  // namespace skat
