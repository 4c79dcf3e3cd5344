/*
 * Measures how exposed a seat's suits are in Null. The hand and the tricks are first reduced to
 * two bit masks per suit, held and played, with bit numbers equal to natural ranks. The walks then
 * take the held cards from the lowest up and need no further look at the game state. One walk
 * answers a single focus, the other collects several answers in one pass.
 */
#include "players/null_danger.h"

#include <algorithm>

#include "rules/higher_cards.h"
#include "rules/played_cards.h"
#include "rules/trump_coding.h"

namespace skat {

std::array<NullSuitCards, 5> nullSuitCardsOfAllSuits(const GameState& state, int seat, bool withSkat) {
  std::array<NullSuitCards, 5> cards{};
  if (seat < 1 || seat > kSeats) {
    for (int suit = kDiamonds; suit <= kClubs; ++suit) cards[static_cast<std::size_t>(suit)].noDanger = true;
    return cards;
  }
  // Skat cards are joined for the declarer alone; for another seat withSkat changes nothing.
  const std::uint32_t natural = naturalCardBits(state, seat, seat == state.declarerSeat && withSkat);
  std::array<std::uint32_t, 5> played{};
  // The trick number can run past the last trick, so it is capped to keep the table reads in
  // range.
  const int lastTrick = state.trickNumber > kTricks ? kTricks : state.trickNumber;
  for (int trick = 1; trick <= lastTrick; ++trick) {
    for (int player = 1; player <= kSeats; ++player) {
      if (state.playedRank[trick][player] == 0) continue;
      const CardCode card = naturalCard(state, state.playedRank[trick][player], state.playedSuit[trick][player]);
      // The range test protects both the array index and the shift.
      if (card.suit >= kDiamonds && card.suit <= kClubs && card.rank >= kSeven && card.rank <= kAce)
        played[static_cast<std::size_t>(card.suit)] |= 1u << card.rank;
    }
  }
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    NullSuitCards& suitCards = cards[static_cast<std::size_t>(suit)];
    if (seat != kHumanSeat) suitCards.noDanger = othersKnownVoid(state, seat, suit);
    // naturalCardBits keeps ranks 7..14 of a suit in bits 8 * (suit - 1) up.
    suitCards.held = ((natural >> (8 * (suit - 1))) & 0xFFu) << kSeven;
    suitCards.played = played[static_cast<std::size_t>(suit)];
  }
  return cards;
}

NullSuitCards nullSuitCards(const GameState& state, int seat, int suit, bool withSkat) {
  if (seat < 1 || seat > kSeats || suit < kDiamonds || suit > kClubs) return NullSuitCards{.noDanger = true};
  return nullSuitCardsOfAllSuits(state, seat, withSkat)[static_cast<std::size_t>(suit)];
}

NullDanger nullSuitDanger(const NullSuitCards& cards, int focus) {
  NullDanger result;
  if (cards.noDanger) return result;
  int own = 0;
  for (std::uint32_t held = cards.held; held != 0; held &= held - 1) {
    const int b = lowestBit(held);
    const int playedBelow = countBits(cards.played & codesBelow(b));
    // Own lower cards are part of this count, so lower - 2 * own is the others' unplayed lower
    // cards minus the seat's own. With 7, 9 and queen held and nothing played, the queen has 5
    // below and 2 own, giving danger 1.
    const int lower = b - kSeven - playedBelow;
    // The focus card itself is not counted in length. If that rank is not held, the walk runs to
    // its end like a plain one.
    if (focus > 3 && b == focus) {
      result.danger = std::max(0, lower - 2 * own);
      result.length = own;
      return result;
    }
    if (2 * own < lower) {
      result.danger = std::max(result.danger, lower - 2 * own);
    } else if (own == result.safeLow) {
      ++result.safeLow;
    }
    ++own;
  }
  result.length = own;
  return result;
}

NullSuitProfile nullSuitProfile(const NullSuitCards& cards) {
  NullSuitProfile profile;
  if (cards.noDanger) return profile;
  NullDanger& walk = profile.plain;
  bool jackHeld = false;
  int own = 0;
  for (std::uint32_t held = cards.held; held != 0; held &= held - 1) {
    const int b = lowestBit(held);
    const int playedBelow = countBits(cards.played & codesBelow(b));
    const int lower = b - kSeven - playedBelow;
    // What the walk with this card as the focus would stop with; the last
    // three cards walked are the three highest.
    const int asFocus = std::max(0, lower - 2 * own);
    // The newest card goes in front, so entry 0 ends up as the highest card held.
    profile.topDanger = {asFocus, profile.topDanger[0], profile.topDanger[1]};
    if (b == kJack) {
      // Taken before the jack is counted, so length and safeLow cover only the cards below it.
      profile.jack = NullDanger{asFocus, own, walk.safeLow};
      jackHeld = true;
    }
    if (2 * own < lower) {
      walk.danger = std::max(walk.danger, lower - 2 * own);
    } else if (own == walk.safeLow) {
      ++walk.safeLow;
    }
    ++own;
  }
  walk.length = own;
  // Without a jack that focus never stops the walk, so its result equals the plain one.
  if (!jackHeld) profile.jack = walk;
  return profile;
}

NullDanger nullSuitDanger(const GameState& state, int seat, int suit, int focus) {
  return nullSuitDanger(nullSuitCards(state, seat, suit, focus == kDangerWithSkat), focus);
}

}  // namespace skat
