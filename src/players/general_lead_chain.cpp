#include "players/general_lead_chain.h"

#include <cassert>

#include "players/shared_play_rules.h"
#include "rules/higher_cards.h"

namespace skat {

namespace {

int sideSureTricks(const PlayContext& ctx) {
  int tricks = 0;
  for (int suit = 1; suit <= 4; ++suit)
    if (ctx.isSideSuit(suit)) tricks += sureTricks(ctx.state, ctx.seat, suit);
  return tricks;
}

// 1. The seat holds every trump that matters and its trumps and sure side
// tricks carry the rest of the hand: draw the trumps.
int drawTrumps(const PlayContext& ctx) {
  const int trump = ctx.trump;
  if (!ctx.holds(trump) || ctx.masters(trump) < ctx.unseenInSuit(trump)) return 0;
  if (2 * ctx.held(trump) + sideSureTricks(ctx) < 11 - ctx.state.trickNumber) return 0;
  return ctx.highestSlot(trump);
}

// 2. Against an announced Spitze the defenders pull trumps: every trump the
// declarer has to give up brings the moment nearer when he must part with
// the Spitze card before the last trick.
int pullTrumpsAgainstSpitze(const PlayContext& ctx) {
  if (ctx.isDeclarer || (ctx.state.gameFlags & kFlagSpitze) == 0 || ctx.assumedVoid(ctx.trump, ctx.declarer)) return 0;
  const int spitze = ctx.spitzeCode();
  if (ctx.slotWithCode(ctx.trump, spitze) != 0 || ctx.cardPlayed(spitze, ctx.trump)) return 0;
  const int highest = ctx.highestSlot(ctx.trump);
  if (highest == 0 || (ctx.held(ctx.trump) < 2 && !ctx.isMaster(highest))) return 0;
  return highest;
}

// 4. The declarer cashes the master of a short suit while both defenders
// still follow it: of the side suits holding a master beside once-beaten
// cards, in which no defender is assumed void, the shortest; its lowest
// master. (A defender leaves this to rules 6 to 8.)
int cashShortMaster(const PlayContext& ctx) {
  if (!ctx.isDeclarer) return 0;
  int chosenSuit = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (!ctx.isSideSuit(suit) || ctx.masters(suit) < 1 || ctx.onceBeaten(suit) < 1) continue;
    if (ctx.aDefenderAssumedVoid(suit)) continue;
    if (chosenSuit == 0 || ctx.held(suit) < ctx.held(chosenSuit)) chosenSuit = suit;
  }
  if (chosenSuit == 0) return 0;
  const HigherCardsOut out = ctx.outlook(chosenSuit);
  const auto isMaster = [&](int slot) {
    const bool master = out.above(ctx.rankAt(slot)) == 0;
    assert(master == ctx.isMaster(slot));
    return master;
  };
  int lowestMaster = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (ctx.rankAt(slot) == 0 || ctx.suitAt(slot) != chosenSuit || !isMaster(slot)) continue;
    if (lowestMaster == 0 || ctx.rankAt(slot) < ctx.rankAt(lowestMaster)) lowestMaster = slot;
  }
  return lowestMaster;
}

// 5. Through the declarer to the partner's ruff.
int leadToPartnersRuff(const PlayContext& ctx) {
  if (ctx.isDeclarer || ctx.next != ctx.declarer || ctx.knownVoid(ctx.trump, ctx.partner)) return 0;
  const int suit = firstSideSuit(
      ctx, [&](int s) { return ctx.masters(s) == 0 && ctx.onceBeaten(s) > 0 && ctx.knownVoid(s, ctx.partner); });
  return suit == 0 ? 0 : ctx.highestSlot(suit);
}

// A side suit that the declarer, still holding trumps, is void in: a lead
// there forces him to ruff, and every ruff is a trump he no longer has for
// drawing the defenders' trumps. Only a suit whose lowest card in the seat's
// hand is at most `highestLead` (a small card, or a queen or king: tens and
// aces are not given away to a ruff). 0 when there is none.
int forcingSuit(const PlayContext& ctx, int highestLead) {
  if (ctx.isDeclarer || ctx.assumedVoid(ctx.trump, ctx.declarer)) return 0;
  return firstSideSuit(
      ctx, [&](int s) { return ctx.assumedVoid(s, ctx.declarer) && ctx.rankAt(ctx.lowestSlot(s)) <= highestLead; });
}

inline constexpr int kHighestSmallCard = kCodedQueen - 1;  // the nine
inline constexpr int kHighestCourtCard = kCodedKing;

// 6. A defender cashes the first side master in which the declarer still
// follows. The exception: when it can force the declarer to ruff, that comes
// first; the masters keep as long as he follows their suits.
int cashMaster(const PlayContext& ctx) {
  if (ctx.isDeclarer || forcingSuit(ctx, kHighestCourtCard) != 0) return 0;
  const int suit = firstSideSuit(ctx, [&](int s) { return ctx.masters(s) >= 1 && !ctx.assumedVoid(s, ctx.declarer); });
  return suit == 0 ? 0 : ctx.highestSlot(suit);
}

// 7. Force the declarer with a small card of his void suit, keeping its
// queens and kings to smear onto the partner's tricks.
int forceWithSmallCard(const PlayContext& ctx) {
  const int suit = forcingSuit(ctx, kHighestSmallCard);
  return suit == 0 ? 0 : ctx.lowestSlot(suit);
}

// 8. Force him even with a queen or king when the void suit holds nothing
// smaller: the few points he gains cost him a trump. A ten or an ace is not
// led into his ruff.
int forceWithCourtCard(const PlayContext& ctx) {
  const int suit = forcingSuit(ctx, kHighestCourtCard);
  return suit == 0 ? 0 : ctx.lowestSlot(suit);
}

// 9. The opponents have no trumps left: cash a suit they cannot follow.
int opponentsOutOfTrumps(const PlayContext& ctx) {
  if (!ctx.opponentsAssumedVoid(ctx.trump)) return 0;
  const int suit = firstSideSuit(ctx, [&](int s) { return ctx.opponentsAssumedVoid(s); });
  return suit == 0 ? 0 : ctx.highestSlot(suit);
}

}  // namespace

int generalLeadChain(const PlayContext& ctx) {
  using Rule = int (*)(const PlayContext&);
  static constexpr Rule kRules[] = {
      drawTrumps,
      pullTrumpsAgainstSpitze,
      [](const PlayContext& c) {
        const int suit = firstSideSuit(c, [&](int s) { return c.held(s) > 3 && c.masters(s) >= 1; });
        return suit == 0 ? 0 : c.highestSlot(suit);
      },
      cashShortMaster,
      leadToPartnersRuff,
      cashMaster,
      forceWithSmallCard,
      forceWithCourtCard,
      opponentsOutOfTrumps,
      [](const PlayContext& c) {
        const int suit = longestSideSuit(c, [&](int s) { return c.masters(s) >= 1; });
        return suit == 0 ? 0 : c.highestSlot(suit);
      },
      [](const PlayContext& c) {
        const int suit = longestSideSuit(c, [&](int s) { return c.onceBeaten(s) >= 1; });
        return suit == 0 ? 0 : c.lowestSlot(suit);
      },
      [](const PlayContext& c) {
        const int suit = longestSideSuit(c, [](int) { return true; });
        return suit == 0 ? 0 : c.lowestSlot(suit);
      },
      trumpFallback,
  };
  for (Rule rule : kRules)
    if (const int slot = rule(ctx); slot != 0) return slot;
  return 0;
}

}  // namespace skat
