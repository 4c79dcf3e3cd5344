#include "players/third_hand_chain.h"

#include <iterator>
#include "players/shared_play_rules.h"

#include "rules/card_count.h"

namespace skat {

namespace {

bool schneiderAnnounced(const PlayContext& ctx) { return (ctx.state.gameFlags & kFlagSchneider) != 0; }

// The points a side needs: 61 to win, 90 once Schneider is announced.
int mark(const PlayContext& ctx) { return schneiderAnnounced(ctx) ? 90 : 61; }

// The seat's points from the tricks before this one (the declarer's with
// the skat).
int ownPoints(const PlayContext& ctx) {
  return trickPoints(ctx.state, ctx.seat, ctx.state.trickNumber - 1, true, ctx.isDeclarer);
}

// The seat's points if it takes this trick, before its own card.
int pointsWithTrick(const PlayContext& ctx, int own) { return own + ctx.trickPointsSoFar(); }

// Of the seat's cards that pass the test, the one with the fewest points
// (first in slot order on a tie).
template <typename Test>
int cheapestWhere(const PlayContext& ctx, Test test) {
  int chosen = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (ctx.rankAt(slot) == 0 || !ctx.mayPlay(slot) || !test(slot)) continue;
    if (chosen == 0 || ctx.pointsAt(slot) < ctx.pointsAt(chosen)) chosen = slot;
  }
  return chosen;
}

// Smearing onto the partner's trick: in each pass, of the side suits that
// qualify, the highest card of code 10 or more (queen up); the first pass
// that finds one plays the highest it found.
int smear(const PlayContext& ctx) {
  using Pass = bool (*)(const PlayContext&, int);
  static constexpr Pass kPasses[] = {
      // (a) a lone card: a lone non-master will be lost, and a blank ace
      // banked on a sure trick beats the slim chance of cashing it later.
      [](const PlayContext&, int) { return true; },
      [](const PlayContext& c, int suit) {
        return c.held(suit) <= 3 && c.masters(suit) == 0 && c.assumedVoid(suit, c.declarer);
      },
      [](const PlayContext& c, int suit) { return c.held(suit) <= 2 && c.masters(suit) == 0; },
      [](const PlayContext& c, int suit) { return c.held(suit) <= 3 && c.masters(suit) == 0; },
  };
  for (std::size_t pass = 0; pass < std::size(kPasses); ++pass) {
    int chosen = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      if (!ctx.isSideSuit(suit) || !ctx.holds(suit)) continue;
      if (pass == 0 && ctx.held(suit) != 1) continue;
      if (!kPasses[pass](ctx, suit)) continue;
      const int slot = ctx.highestSlot(suit);
      if (ctx.rankAt(slot) < kCodedQueen) continue;
      if (chosen == 0 || ctx.rankAt(slot) > ctx.rankAt(chosen)) chosen = slot;
    }
    if (chosen != 0) return chosen;
  }
  return 0;
}

int partnerWinningBranch(const PlayContext& ctx) {
  const int led = ctx.ledSuit();
  if (ctx.holds(led)) {
    if (const int own = ownPoints(ctx); own < mark(ctx)) {
      // The cheapest card of the led suit that brings the seat to the mark.
      const int withTrick = pointsWithTrick(ctx, own);
      const int slot =
          cheapestWhere(ctx, [&](int s) { return ctx.suitAt(s) == led && withTrick + ctx.pointsAt(s) >= mark(ctx); });
      if (slot != 0) return slot;
    }
    if (ctx.masters(led) == 0 || led == ctx.trump)
      if (const int ten = ctx.slotWithCode(led, kCodedTen); ten != 0) return ten;
    for (int code : {kCodedKing, kCodedQueen}) {
      const int slot = ctx.slotWithCode(led, code);
      if (slot != 0 && ctx.unseenAbove(code, led) >= 2) return slot;
    }
    if (ctx.trickLeader() == ctx.declarer && ctx.bestSuit() == led) {
      int chosen = 0;
      for (int slot = 1; slot <= kSlots; ++slot) {
        if (!holdsSuitCard(ctx.state, ctx.seat, slot, led) || ctx.rankAt(slot) <= ctx.bestRank()) continue;
        if (ctx.unseenAboveSlot(slot) < 2) continue;
        if (chosen == 0 || ctx.rankAt(slot) < ctx.rankAt(chosen)) chosen = slot;
      }
      if (chosen != 0) return chosen;
    }
    return followLow(ctx);
  }
  if (const int slot = smear(ctx); slot != 0) return slot;
  if (!ctx.isDeclarer && !ctx.assumedVoid(ctx.trump, ctx.partner) && !ctx.grand) {
    for (int suit = 1; suit <= 4; ++suit) {
      if (!ctx.assumedVoid(suit, ctx.partner)) continue;
      for (int slot = 1; slot <= kSlots; ++slot)
        if (holdsSuitCard(ctx.state, ctx.seat, slot, suit) && ctx.mayPlay(slot)) return slot;
    }
  }
  if (const int slot = discardTrio(ctx); slot != 0) return slot;
  return chainFallback(ctx);
}

// The trick is cheap enough to let go: at most 3 points in it, no Schwarz
// announced, and the points would not carry the declarer over 60 (or over
// 89 with Schneider announced).
bool cheapTrick(const PlayContext& ctx) {
  if ((ctx.state.gameFlags & kFlagSchwarz) != 0) return false;
  const int others = ctx.trickPointsSoFar();
  if (others > 3) return false;
  const int declarerPoints = trickPoints(ctx.state, ctx.declarer, ctx.state.trickNumber - 1, true, true);
  const int limit = schneiderAnnounced(ctx) ? 90 : 61;
  return !(declarerPoints < limit && declarerPoints + others >= limit);
}

int letCheapTrickGo(const PlayContext& ctx) {
  if (!cheapTrick(ctx)) return 0;
  const int led = ctx.ledSuit();
  if (!ctx.holds(led) && ctx.holds(ctx.trump)) {
    const int suit = shortestSuit(ctx, [&](int s) {
      if (!ctx.isSideSuit(s)) return false;
      if (ctx.held(s) == 1 && ctx.masters(s) == 1) return false;
      if (ctx.held(s) == 2 && ctx.beatable(s) == 2 && ctx.state.beatableTwiceCount[s] < 2) return false;
      return ctx.masters(s) <= 1 && ctx.rankAt(ctx.lowestSlot(s)) <= kNine;
    });
    if (suit != 0) return ctx.lowestSlot(suit);
  }
  if (ctx.held(led) > 1 && ctx.masters(led) >= 1 && ctx.beatable(led) >= 1 && ctx.bestSuit() == led &&
      ctx.unseenAbove(ctx.bestRank(), led) > 0) {
    const int lowest = ctx.lowestSlot(led);
    if (lowest != 0 && ctx.rankAt(lowest) < kCodedQueen) return lowest;
  }
  return 0;
}

int otherBranch(const PlayContext& ctx) {
  const int led = ctx.ledSuit();
  const int trump = ctx.trump;
  const bool followsLed = ctx.holds(led);
  if (const int own = ownPoints(ctx); own < mark(ctx)) {
    const int withTrick = pointsWithTrick(ctx, own);
    if (followsLed && ctx.bestSuit() == led) {
      const int slot = cheapestWhere(ctx, [&](int s) {
        return ctx.suitAt(s) == led && ctx.rankAt(s) > ctx.bestRank() && withTrick + ctx.pointsAt(s) >= mark(ctx);
      });
      if (slot != 0) return slot;
    }
    if (!followsLed) {
      // A ruff that brings the seat's points to 61.
      const int slot = cheapestWhere(
          ctx, [&](int s) { return ctx.suitAt(s) == trump && ctx.beatsBest(s) && withTrick + ctx.pointsAt(s) >= 61; });
      if (slot != 0) return slot;
    }
  }
  if (ctx.bestRank() < kCodedTen) {
    if (followsLed && ctx.held(led) <= 2 && ctx.bestSuit() == led) {
      const int richest = pointExtremes(ctx.state, ctx.seat, led).highSlot;
      if (ctx.rankAt(richest) >= kCodedTen) return richest;
    }
    if (!followsLed && ctx.held(trump) >= 1 && ctx.held(trump) <= 2) {
      const int richest = pointExtremes(ctx.state, ctx.seat, trump).highSlot;
      if (ctx.rankAt(richest) >= kCodedTen && ctx.beatsBest(richest)) return richest;
    }
  }
  if (followsLed && ctx.bestSuit() == led)
    if (const int slot = ctx.lowestAbove(led, ctx.bestRank()); slot != 0) return slot;
  if (const int slot = letCheapTrickGo(ctx); slot != 0) return slot;
  if (const int slot = followLow(ctx); slot != 0) return slot;
  if (ctx.holds(trump)) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (!holdsSuitCard(ctx.state, ctx.seat, slot, trump)) continue;
      const int code = ctx.rankAt(slot);
      if ((code == kCodedAce || code == kCodedTen) && ctx.beatsBest(slot) && !ctx.isMaster(slot)) return slot;
    }
    int lowestWinner = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (!holdsSuitCard(ctx.state, ctx.seat, slot, trump) || !ctx.beatsBest(slot)) continue;
      if (lowestWinner == 0 || ctx.rankAt(slot) < ctx.rankAt(lowestWinner)) lowestWinner = slot;
    }
    if (lowestWinner != 0) return lowestWinner;
  }
  if (const int slot = discardTrio(ctx); slot != 0) return slot;
  return chainFallback(ctx);
}

}  // namespace

int thirdHandChain(const PlayContext& ctx) {
  const bool partnerWinning = ctx.partner != 0 && ctx.bestSeat() == ctx.partner;
  return partnerWinning ? partnerWinningBranch(ctx) : otherBranch(ctx);
}

}  // namespace skat
