#include "players/ramsch_play.h"

#include <array>
#include <cstdint>
#include <tuple>

#include "rules/card_count.h"
#include "rules/card_masks.h"
#include "rules/played_cards.h"
#include "rules/trick_rules.h"

namespace skat {

namespace {

// Every code of a suit in trump order: 7..13 for a plain suit, the four
// jacks 14..17 for the trumps.
std::uint32_t suitCodes(int suit) {
  return suit == kGrandTrumps ? codesAbove(kCodedDiamondJack - 1) & codesBelow(kCodedClubJack + 1)
                              : codesAbove(kSeven - 1) & codesBelow(kCodedAce + 1);
}

// The seat's view of the cards: its own, and those it has not seen yet
// (in the other hands or the skat), per suit.
struct View {
  SuitCodes own{};
  SuitCodes unseen{};
};

View viewOf(const GameState& s, int seat) {
  View view;
  view.own = heldCodes(s, seat);
  SuitCodes played{};
  const int last = std::min(s.trickNumber, kTricks);
  for (int trick = 1; trick <= last; ++trick)
    for (int player = 1; player <= kSeats; ++player)
      if (s.playedRank[trick][player] != 0)
        detail::addCode(played, s.playedRank[trick][player], s.playedSuit[trick][player]);
  detail::clearUnused(played);
  for (int suit = 1; suit <= kGrandTrumps; ++suit)
    view.unseen[suit] = suitCodes(suit) & ~played[suit] & ~view.own[suit];
  return view;
}

int unseenAbove(const View& view, int rank, int suit) { return countBits(view.unseen[suit] & codesAbove(rank)); }

bool legal(const GameState& s, int seat, int slot, int position) { return isLegalPlay(s, seat, slot, position == 1); }

int rankAt(const GameState& s, int seat, int slot) { return s.handRank[slot][seat]; }
int suitAt(const GameState& s, int seat, int slot) { return s.handSuit[slot][seat]; }
int pointsAt(const GameState& s, int seat, int slot) { return cardPoints(s, rankAt(s, seat, slot), true); }

bool beatsTrick(const GameState& s, int seat, int slot) {
  return beatsBestCard(rankAt(s, seat, slot), suitAt(s, seat, slot), s.bestRank, s.bestSuit, s.trumpSuit);
}

// The seat has won every trick finished so far.
bool tookEveryTrick(const GameState& s, int seat) {
  return s.trickNumber > 1 && s.tricksWon[seat] == s.trickNumber - 1;
}

// Another seat has taken every trick so far, far enough into the hand to
// threaten a Durchmarsch.
inline constexpr int kDurchmarschThreatTricks = 4;
bool otherThreatensDurchmarsch(const GameState& s, int seat) {
  if (!s.houseRules.ramschDurchmarsch || s.trickNumber <= kDurchmarschThreatTricks) return false;
  for (int other = 1; other <= kSeats; ++other)
    if (other != seat && other != s.sitOutSeat && tookEveryTrick(s, other)) return true;
  return false;
}

// Among the legal slots, the one with the least key.
template <typename Key>
int bestSlot(const GameState& s, int seat, int position, Key key) {
  int chosen = 0;
  decltype(key(1)) chosenKey{};
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (!legal(s, seat, slot, position)) continue;
    const auto k = key(slot);
    if (chosen == 0 || k < chosenKey) {
      chosen = slot;
      chosenKey = k;
    }
  }
  return chosen;
}

// Going for every trick: lead the trumps first, then the highest card;
// follow with the highest card.
int playForDurchmarsch(const GameState& s, int seat, int position) {
  return bestSlot(s, seat, position, [&](int slot) {
    const bool trump = suitAt(s, seat, slot) == kGrandTrumps;
    return std::make_tuple(position == 1 && !trump, -rankAt(s, seat, slot));
  });
}

// A lead: the card that others are most likely to beat; among those alike,
// from the shortest suit, then the lowest card.
inline constexpr int kEnoughHigherCards = 3;
int chooseLead(const GameState& s, int seat, const View& view) {
  return bestSlot(s, seat, 1, [&](int slot) {
    const int rank = rankAt(s, seat, slot);
    const int suit = suitAt(s, seat, slot);
    const int higher = std::min(unseenAbove(view, rank, suit), kEnoughHigherCards);
    const bool trump = suit == kGrandTrumps;
    return std::make_tuple(-higher, trump, countBits(view.own[suit]), rank);
  });
}

// Nothing to follow with: the card to shed. The most points first, then a
// card that would win a trick later, from the shorter suit; jacks only when
// nothing else is left, and then one that stays under the best card.
int chooseDiscard(const GameState& s, int seat, int position, const View& view) {
  return bestSlot(s, seat, position, [&](int slot) {
    const int rank = rankAt(s, seat, slot);
    const int suit = suitAt(s, seat, slot);
    const bool trump = suit == kGrandTrumps;
    const bool takes = beatsTrick(s, seat, slot);
    const bool sureWinner = unseenAbove(view, rank, suit) == 0;
    // A jack that must take the trick: the highest when last, else the lowest.
    const int jackOrder = takes ? (position == 3 ? -rank : rank) : -rank;
    return std::make_tuple(trump, trump ? takes : false, trump ? jackOrder : -pointsAt(s, seat, slot), !sureWinner,
                           countBits(view.own[suit]), -rank);
  });
}

// Following suit: the highest card that stays under the best card; when
// every card goes over it, the lowest in second place (the third may still
// go higher) and the highest in last place (the trick is taken anyway).
int chooseFollow(const GameState& s, int seat, int position) {
  return bestSlot(s, seat, position, [&](int slot) {
    const int rank = rankAt(s, seat, slot);
    const bool takes = beatsTrick(s, seat, slot);
    const int order = !takes ? -rank : (position == 3 ? -rank : rank);
    return std::make_tuple(takes, order);
  });
}

// Stopping another seat's Durchmarsch: in last place, the cheapest card that
// takes the trick.
int stopDurchmarsch(const GameState& s, int seat) {
  return bestSlot(s, seat, 3, [&](int slot) {
    return std::make_tuple(!beatsTrick(s, seat, slot), pointsAt(s, seat, slot), rankAt(s, seat, slot));
  });
}

}  // namespace

bool ramschHandCarriesDurchmarsch(const GameState& s, int seat) {
  const View view = viewOf(s, seat);
  if (countBits(view.own[kGrandTrumps]) < countBits(view.unseen[kGrandTrumps])) return false;
  for (int suit = 1; suit <= kGrandTrumps; ++suit) {
    if (view.own[suit] == 0) continue;
    // Every card of the suit still out is below the seat's lowest.
    if ((view.unseen[suit] & codesAbove(lowestBit(view.own[suit]))) != 0) return false;
  }
  return true;
}

int chooseRamschCard(const GameState& s, int seat, int position) {
  const View view = viewOf(s, seat);
  const bool durchmarschSoFar = s.trickNumber == 1 || tookEveryTrick(s, seat);
  if (s.houseRules.ramschDurchmarsch && durchmarschSoFar && ramschHandCarriesDurchmarsch(s, seat)) {
    const int slot = playForDurchmarsch(s, seat, position);
    if (position == 1 || beatsTrick(s, seat, slot)) return slot;
  }
  if (position == 1) return chooseLead(s, seat, view);
  if (position == 3 && otherThreatensDurchmarsch(s, seat)) {
    const int slot = stopDurchmarsch(s, seat);
    if (beatsTrick(s, seat, slot)) return slot;
  }
  if (holdsSuit(s, seat, s.ledSuit)) return chooseFollow(s, seat, position);
  return chooseDiscard(s, seat, position, view);
}

}  // namespace skat
