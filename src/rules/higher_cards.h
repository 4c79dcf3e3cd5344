// What an observer can count of the cards still out: higher cards of a suit
// in other hands, and the sure tricks of a holding.
#pragma once

#include "rules/card_count.h"
#include "rules/game_state.h"
#include "rules/played_cards.h"
#include "rules/trump_coding.h"

namespace skat {

// Result of higherCardsOut when its arguments are out of range.
inline constexpr int kHigherCardsOnBadIndex = 5;
// Rank that asks higherCardsOut for all the cards of a suit still out.
inline constexpr int kAllCardsOfSuit = 6;

// How many cards of `suit` ranking above `rank` (in the coding in force) are,
// from the observer's point of view, still in other hands: not yet played,
// not in the observer's own slots and, for a declarer who took the skat, not
// in the skat (while the bidding runs, the seat holding the highest bid has
// not seen the skat). The observer may be the skat (holder 5).
int higherCardsOut(const GameState& state, int observer, int rank, int suit);
// The same from a snapshot of the cards (nothing may have been played and no
// hand may have changed since the snapshot was taken).
int higherCardsOut(const GameState& state, const PlayedCards& played, int observer, int rank, int suit);

// Of the cards (codes of one suit), how many lie below the nth highest
// (1, 2, ...) of the codes 1..top not seen. When every seen code is at most
// the top, a card is beaten by as many cards still out as there are codes
// not seen between it and the top: these are the cards beaten nth times or
// more.
inline int cardsBelowUnseen(std::uint32_t cards, std::uint32_t seen, int top, int nth) {
  std::uint32_t unseen = codesBelow(top + 1) & ~seen & ~1u;
  for (int skipped = 1; skipped < nth && unseen != 0; ++skipped) unseen &= ~(1u << highestBit(unseen));
  return unseen == 0 ? 0 : countBits(cards & codesBelow(highestBit(unseen)));
}

// higherCardsOut from a snapshot for every rank of one suit: what is counted
// once per suit (the top code, the known voids, the cards seen) is counted
// when it is built. Observer and suit must be in range.
class HigherCardsOut {
 public:
  HigherCardsOut(const GameState& state, const PlayedCards& played, int observer, int suit);
  // higherCardsOut for one rank code (or kAllCardsOfSuit), rank >= 0.
  int above(int rank) const {
    if (rank == kAllCardsOfSuit) rank = bottom_ - 1;
    const int count = top_ - rank;
    if (count <= 0 || noneOut_) return 0;
    const std::uint32_t codes = codesAbove(rank);
    const int out = count - countBits(played_ & codes) - countBits(own_ & codes) - countBits(skat_ & codes);
    return out < 0 ? 0 : out;
  }

  // Of the cards (codes of the suit): how many have a higher card out
  // (above > 0) and how many two or more (above > 1).
  struct Beatable {
    int once = 0;
    int twice = 0;
  };
  Beatable beatable(std::uint32_t cards) const {
    Beatable result;
    if (noneOut_) return result;
    const std::uint32_t seen = played_ | own_ | skat_;
    const bool apart = (played_ & own_) == 0 && (played_ & skat_) == 0 && (own_ & skat_) == 0;
    if (!apart || (seen & codesAbove(top_)) != 0) {
      // Seen cards that overlap or lie above the top: card by card.
      for (; cards != 0; cards &= cards - 1) {
        const int higher = above(lowestBit(cards));
        result.once += higher > 0;
        result.twice += higher > 1;
      }
      return result;
    }
    // cardsBelowUnseen for the first and the second highest code not seen,
    // from one look at the codes not seen.
    const std::uint32_t unseen = codesBelow(top_ + 1) & ~seen & ~1u;
    if (unseen == 0) return result;
    const int first = highestBit(unseen);
    result.once = countBits(cards & codesBelow(first));
    const std::uint32_t below = unseen & ~(1u << first);
    result.twice = below == 0 ? 0 : countBits(cards & codesBelow(highestBit(below)));
    assert(result.once == cardsBelowUnseen(cards, seen, top_, 1) &&
           result.twice == cardsBelowUnseen(cards, seen, top_, 2));
    return result;
  }

 private:
  int top_ = 0;
  int bottom_ = 0;
  bool noneOut_ = false;
  std::uint32_t played_ = 0;
  std::uint32_t own_ = 0;
  std::uint32_t skat_ = 0;
};

// higherCardsOut(kAllCardsOfSuit) from a snapshot: the observer's (and the
// skat's) cards of the suit are counted in the snapshot where it holds them,
// else in the tables.
int cardsOfSuitOut(const GameState& state, const PlayedCards& played, int observer, int suit);
// The cards of the suit not yet played, which cardsOfSuitOut starts from, and
// cardsOfSuitOut from that count for many observers (observer and suit in
// range).
inline int unplayedOfSuit(const GameState& state, const PlayedCards& played, int suit);
inline int cardsOfSuitOut(const GameState& state, const PlayedCards& played, int observer, int suit, int unplayed);

// Every other playing seat is known (by the observer) to be void in the suit.
inline bool othersKnownVoid(const GameState& state, int observer, int suit) {
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (seat == observer || seat == state.sitOutSeat) continue;
    if (state.knownVoid[suit][seat][observer] == 0) return false;
  }
  return true;
}

// The observer is the declarer and has seen the skat.
inline bool seesSkat(const GameState& state, int observer) {
  return observer == state.declarerSeat && !state.biddingInProgress && (state.gameFlags & kFlagHand) == 0;
}

// The lowest code a card of the suit can have: the jacks of Grand start at
// 14, every other suit at 7.
inline int suitBottomCode(const GameState& state, int suit) {
  return suit == kGrandTrumps && !state.isNullGame() ? kCodedDiamondJack : kSeven;
}

inline HigherCardsOut::HigherCardsOut(const GameState& state, const PlayedCards& played, int observer, int suit)
    : top_(topCode(state, suit)), bottom_(suitBottomCode(state, suit)) {
  assert(played.agreesWith(state));
  noneOut_ = observer != kSkatHolder && othersKnownVoid(state, observer, suit);
  // Played cards, the observer's own cards, the skat for a declarer who took
  // it, each counted on its own.
  const auto s = static_cast<std::size_t>(suit);
  played_ = played.codes[s];
  own_ = played.hand(observer)[s];
  if (seesSkat(state, observer)) skat_ = played.hand(kSkatHolder)[s];
}

inline int unplayedOfSuit(const GameState& state, const PlayedCards& played, int suit) {
  assert(suit >= 1 && suit <= kSuitsWithGrand);
  const int bottom = suitBottomCode(state, suit);
  const int count = topCode(state, suit) - bottom + 1;
  return count - countBits(played.codes[static_cast<std::size_t>(suit)] & codesAbove(bottom - 1));
}

namespace detail {

// The holder's cards of the suit: from the snapshot when it holds the
// holder's hand, else counted in the tables.
inline int heldOfSuit(const GameState& state, const PlayedCards& played, int holder, std::size_t suit) {
  if (!played.has(holder)) return countSuit(state, holder, static_cast<int>(suit));
  const int held = countBits(played.hand(holder)[suit]);
  assert(held == countSuit(state, holder, static_cast<int>(suit)));
  return held;
}

}  // namespace detail

inline int cardsOfSuitOut(const GameState& state, const PlayedCards& played, int observer, int suit, int unplayed) {
  assert(played.agreesWith(state) && unplayed == unplayedOfSuit(state, played, suit));
  if (unplayed <= 0) return 0;
  const auto s = static_cast<std::size_t>(suit);
  int count = unplayed - detail::heldOfSuit(state, played, observer, s);
  if (seesSkat(state, observer)) count -= detail::heldOfSuit(state, played, kSkatHolder, s);
  if (count <= 0 || (observer != kSkatHolder && othersKnownVoid(state, observer, suit))) return 0;
  return count;
}

// higherCardsOut, and for a defender in an Ouvert game without the higher
// cards lying face up in the declarer's hand.
int higherCardsOutOpen(const GameState& state, int observer, int rank, int suit);

// An estimate of the tricks the seat's cards (the skat's, for holder 5) take
// in one suit 1..5, or with suit 0 summed over suits 1..4.
int sureTricks(const GameState& state, int seat, int suit);
// The same from a snapshot of the cards taken since the last change.
int sureTricks(const GameState& state, const PlayedCards& played, int seat, int suit);
// sureTricks of each suit 1..4 ([suit], entry 0 and 5 unused), from one look
// at what the suits share.
std::array<int, kSuitsWithGrand + 1> sureTricksOfSuits(const GameState& state, const PlayedCards& played, int seat);
// The same from masks that need not describe the tables: a hand looked at in
// a coding its slots are not in (the caller answers for the masks).
std::array<int, kSuitsWithGrand + 1> sureTricksOfSuitsFromMasks(const GameState& state, const PlayedCards& masks,
                                                                int seat);

}  // namespace skat
