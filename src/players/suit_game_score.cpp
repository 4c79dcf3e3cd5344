/*
 * Values a hand as a suit game from its natural card bits. The jacks and the trump length give the
 * total, through jackBonus and then trumpTotal, while the other three suits give sum and extra
 * from scores that sideSuitScores has already made. The side suits are added even when the total
 * is 0, so a caller has to look at total itself.
 */
#include "players/suit_game_score.h"

#include <cassert>

#include "players/side_suit_score.h"
#include "rules/played_cards.h"
#include "rules/trump_coding.h"

namespace skat {

namespace {

// The natural cards of one suit, and the four jacks.
std::uint32_t suitBits(int suit) { return 0xFFu << (8 * (suit - 1)); }
std::uint32_t jackBits() {
  return naturalCardBit(kJack, kDiamonds) | naturalCardBit(kJack, kHearts) | naturalCardBit(kJack, kSpades) |
         naturalCardBit(kJack, kClubs);
}

}  // namespace

int jacksAmong(std::uint32_t natural) {
  int jacks = 0;
  for (int suit = kDiamonds; suit <= kClubs; ++suit) jacks += (natural & naturalCardBit(kJack, suit)) != 0;
  return jacks;
}

bool holdsJack(const GameState& state, int seat, bool withSkat, int jackSuit) {
  if (jackSuit < kDiamonds || jackSuit > kClubs) return false;
  return (naturalCardBits(state, seat, withSkat) & naturalCardBit(kJack, jackSuit)) != 0;
}

int countJacks(const GameState& state, int seat, bool withSkat) {
  return jacksAmong(naturalCardBits(state, seat, withSkat));
}

int jackBonus(int jacks, int trumps, bool aceOrTen, bool diamondJack, int bidStyle) {
  const bool conservative = bidStyle == 0;
  switch (jacks) {
    case 4:
      if (aceOrTen) return 51;
      if (trumps >= 5) return 42;
      return conservative ? 0 : 35;
    case 3:
      // Tested before the ace or ten, so six trumps with the diamond jack give 46 even when the
      // ace is held.
      if (trumps > 5 && diamondJack) return 46;
      if (aceOrTen) return 24;
      if (trumps > 4 && !conservative) return 16;
      return 0;
    case 2: return trumps >= 5 ? 22 : 0;
    default: return 0;
  }
}

int trumpTotal(int jackBonus, int trumps, bool clubJackOnTop) {
  int total = jackBonus;
  if (trumps >= 7) total += 20 * trumps - 100;
  // Independent of the line above: seven trumps with the club jack add 40 twice, six add 20 once.
  // A hand without any jack bonus can thus still get a total above 0.
  if (trumps > 5 && clubJackOnTop) total += 20 * trumps - 100;
  return total;
}

SuitGameScore suitGameScore(GameState& state, int seat, int trumpSuit, bool withSkat) {
  if (trumpSuit < kDiamonds || trumpSuit > kClubs) return {};
  return suitGameScore(state, seat, trumpSuit, withSkat, sideSuitScores(state, seat, withSkat));
}

SuitGameScore suitGameScore(const GameState& state, [[maybe_unused]] int seat, int trumpSuit,
                            [[maybe_unused]] bool withSkat, const SideSuitScores& sides) {
  SuitGameScore score;
  // Has to come before suitBits, where suit 0 would give a negative shift count.
  if (trumpSuit < kDiamonds || trumpSuit > kClubs) return score;
  const std::uint32_t natural = sides.natural;
  // The side scores must come from the same seat and withSkat; both parameters serve only this
  // check.
  assert(natural == naturalCardBits(state, seat, withSkat));
  const int jacks = jacksAmong(natural);
  const bool diamondJack = (natural & naturalCardBit(kJack, kDiamonds)) != 0;

  // The trumps: the jacks and the cards of the trump suit.
  const std::uint32_t trumpCards = natural & (suitBits(trumpSuit) | jackBits());
  // The jack of the trump suit lies in both masks, but joining them by OR counts it once.
  const int trumps = countBits(trumpCards);
  const bool clubJackOnTop = (natural & naturalCardBit(kJack, kClubs)) != 0;
  const bool aceOrTen = (natural & (naturalCardBit(kAce, trumpSuit) | naturalCardBit(kTen, trumpSuit))) != 0;
  const int bonus = jackBonus(jacks, trumps, aceOrTen, diamondJack, state.bidStyle);
  score.total = trumpTotal(bonus, trumps, clubJackOnTop);

  for (int side = kDiamonds; side <= kClubs; ++side) {
    if (side == trumpSuit) continue;
    const SideSuitScore& sideScore = sides.suit[static_cast<std::size_t>(side)];
    score.sum += sideScore.sum;
    score.extra += sideScore.extra;
  }
  return score;
}

}  // namespace skat
