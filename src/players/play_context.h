// What a computer seat sees when it chooses a card in a suit game or Grand:
// its place in the trick, its role and neighbours, and small queries over its
// hand, the trick in progress and what it knows of the cards still out.
//
// Every query reads the hand in trump-order coding, so "higher" is a higher
// code within a suit and the trump suit holds the jacks. Slot queries answer
// 0 when there is no such card.
#pragma once

#include <cassert>
#include <optional>

#include "rules/game_state.h"
#include "rules/higher_cards.h"
#include "rules/played_cards.h"
#include "rules/random_source.h"
#include "rules/trick_rules.h"

namespace skat {

struct PlayContext {
  PlayContext(GameState& state, RandomSource& random, int seat, int position);
  // The same with a snapshot of the cards taken since the last change, which
  // must outlive the context.
  PlayContext(GameState& state, RandomSource& random, int seat, int position, const PlayedCards& played);
  // A context refers to its snapshot, so it is not copied.
  PlayContext(const PlayContext&) = delete;
  PlayContext& operator=(const PlayContext&) = delete;

 private:
  PlayContext(GameState& state, RandomSource& random, int seat, int position, const PlayedCards* played);
  // The snapshot the context gathered itself when none was given.
  std::optional<PlayedCards> gathered_;

 public:
  GameState& state;
  RandomSource& random;
  int seat;
  int position;  // 1 leads, 2 second, 3 third
  int declarer;
  int next;      // plays after the seat
  int previous;  // played before it
  int partner;   // the other defender; 0 for the declarer
  int trump;     // the trump suit: 1..4, 5 in Grand
  bool grand;
  bool isDeclarer;
  const PlayedCards& played;  // the cards played before this choice and the hands

  // --- the seat's hand ---
  int rankAt(int slot) const { return state.handRank[slot][seat]; }
  int suitAt(int slot) const { return state.handSuit[slot][seat]; }
  int pointsAt(int slot) const;
  // The per-suit counts refreshed before the choice.
  int held(int suit) const { return state.handSuitCount[suit]; }
  int beatable(int suit) const { return state.beatableCount[suit]; }
  int masters(int suit) const { return held(suit) - beatable(suit); }
  int onceBeaten(int suit) const { return beatable(suit) - state.beatableTwiceCount[suit]; }
  // The hand itself holds a card of the suit.
  bool holds(int suit) const;
  bool isSideSuit(int suit) const { return suit >= 1 && suit <= 4 && suit != trump; }

  // The codes of the seat's cards of the suit (0 for a suit out of range).
  std::uint32_t heldCodesOf(int suit) const;
  int highestSlot(int suit) const;
  int secondHighestSlot(int suit) const;
  int lowestSlot(int suit) const;
  int secondLowestSlot(int suit) const;
  int slotWithCode(int suit, int code) const;
  int lowestAbove(int suit, int rank) const;
  int highestBelow(int suit, int rank) const;
  // The same three found slot by slot in the tables (for the debug checks).
  int slotWithCodeInTables(int suit, int code) const;
  int lowestAboveInTables(int suit, int rank) const;
  int highestBelowInTables(int suit, int rank) const;

  // --- what the seat can count ---
  int unseenAbove(int rank, int suit) const;  // higherCardsOut from the seat
  // What the seat counts of one suit 1..5, for several questions about it:
  // outlook(suit).above(rank) is unseenAbove(rank, suit) for rank >= 0.
  HigherCardsOut outlook(int suit) const { return HigherCardsOut(state, played, seat, suit); }
  int unseenAboveSlot(int slot) const { return unseenAbove(rankAt(slot), suitAt(slot)); }
  int unseenInSuit(int suit) const;
  bool isMaster(int slot) const { return unseenAboveSlot(slot) == 0; }
  bool knownVoid(int suit, int other) const { return state.knownVoid[suit][other][seat] != 0; }
  bool assumedVoid(int suit, int other) const { return state.assumedVoid[suit][other][seat] != 0; }
  bool inferredVoid(int suit, int other) const { return state.inferredVoid[suit][other][seat] != 0; }
  // Both defenders, seen from the seat (the declarer's view in practice).
  bool aDefenderAssumedVoid(int suit) const;
  bool bothDefendersAssumedVoid(int suit) const;
  bool isOpponent(int other) const { return other != seat && (isDeclarer || other == declarer); }
  // The opponents of the seat are assumed void in the suit.
  bool opponentsAssumedVoid(int suit) const;

  // --- the trick in progress ---
  bool leading() const { return position == 1; }
  int ledSuit() const { return state.ledSuit; }
  int bestRank() const { return state.bestRank; }
  int bestSuit() const { return state.bestSuit; }
  int trickLeader() const { return state.trickLeader[state.trickNumber]; }
  // The seat can follow the led suit.
  bool canFollow() const { return !leading() && holds(ledSuit()); }
  // A card of the suit may be played now.
  bool maySuit(int suit) const { return leading() || suit == ledSuit() || !holds(ledSuit()); }
  bool mayPlay(int slot) const;
  // The card would become the best card of the trick.
  bool beatsBest(int slot) const;
  // The seat whose card is the best so far, 0 when nobody has played.
  int bestSeat() const;
  // Card points already in the trick.
  int trickPointsSoFar() const;

  // The card (in the coding in force) has been played in this hand.
  bool cardPlayed(int rank, int suit) const;
  // The code of the trump that must win the last trick for an announced
  // Spitze: the trump 7, or the diamond jack in Grand.
  int spitzeCode() const { return grand ? kCodedDiamondJack : kSeven; }
};

// Suits 1..5 that exist in the game: 1..4 and, in Grand, the jacks (5).
inline int lastSuit(const PlayContext& ctx) { return ctx.grand ? 5 : 4; }

// The side suit with the most cards of the hand among those that pass the
// test, first in suit order on a tie; 0 when none passes.
template <typename Test>
int longestSideSuit(const PlayContext& ctx, Test test) {
  int best = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (!ctx.isSideSuit(suit) || !ctx.holds(suit) || !test(suit)) continue;
    if (best == 0 || ctx.held(suit) > ctx.held(best)) best = suit;
  }
  return best;
}

// The suit (1..5) with the fewest cards among those held that pass the test,
// first in suit order on a tie; 0 when none passes.
template <typename Test>
int shortestSuit(const PlayContext& ctx, Test test) {
  int best = 0;
  for (int suit = 1; suit <= lastSuit(ctx); ++suit) {
    if (!ctx.holds(suit) || !test(suit)) continue;
    if (best == 0 || ctx.held(suit) < ctx.held(best)) best = suit;
  }
  return best;
}

// The first side suit in suit order, held, that passes the test.
template <typename Test>
int firstSideSuit(const PlayContext& ctx, Test test) {
  for (int suit = 1; suit <= 4; ++suit)
    if (ctx.isSideSuit(suit) && ctx.holds(suit) && test(suit)) return suit;
  return 0;
}

inline std::uint32_t PlayContext::heldCodesOf(int suit) const {
  assert(played.agreesWith(state));
  if (suit < 1 || suit > kSuitsWithGrand || seat < 1 || seat > kHolders) return 0;
  return played.hand(seat)[static_cast<std::size_t>(suit)];
}

inline bool PlayContext::holds(int suit) const {
  assert(played.agreesWith(state));
  return suit >= 1 && suit <= kSuitsWithGrand && seat >= 1 && seat <= kHolders &&
         played.hand(seat)[static_cast<std::size_t>(suit)] != 0;
}

inline bool PlayContext::mayPlay(int slot) const {
  // isLegalPlay, with the led suit looked up in the snapshot.
  if (slot < 1 || slot > kSlots || seat < 1 || seat > kSeats || state.handRank[slot][seat] == 0) return false;
  if (leading()) return true;
  assert(holds(ledSuit()) == holdsSuit(state, seat, ledSuit()));
  return state.handSuit[slot][seat] == ledSuit() || !holds(ledSuit());
}

inline bool PlayContext::beatsBest(int slot) const {
  if (leading()) return true;
  return beatsBestCard(rankAt(slot), suitAt(slot), bestRank(), bestSuit(), trump);
}

}  // namespace skat
