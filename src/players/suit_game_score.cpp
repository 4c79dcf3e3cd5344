#include "players/suit_game_score.h"

#include "players/side_suit_score.h"
#include "players/trial_coding.h"
#include "rules/played_cards.h"
#include "rules/trump_coding.h"

namespace skat {

namespace {

// The jacks among the natural cards.
int jacksAmong(std::uint32_t natural) {
  int jacks = 0;
  for (int suit = kDiamonds; suit <= kClubs; ++suit) jacks += (natural & naturalCardBit(kJack, suit)) != 0;
  return jacks;
}

// The natural cards of the seat, with withSkat those of the skat too.
std::uint32_t naturalCards(const GameState& state, int seat, bool withSkat) {
  return naturalCardBits(state, seat) | (withSkat ? naturalCardBits(state, kSkatHolder) : 0u);
}

// The highest code among the cards, 0 when none.
int highestCode(std::uint32_t codes) { return codes == 0 ? 0 : highestBit(codes); }

}  // namespace

bool holdsJack(const GameState& state, int seat, bool withSkat, int jackSuit) {
  if (jackSuit < kDiamonds || jackSuit > kClubs) return false;
  return (naturalCards(state, seat, withSkat) & naturalCardBit(kJack, jackSuit)) != 0;
}

int countJacks(const GameState& state, int seat, bool withSkat) {
  return jacksAmong(naturalCards(state, seat, withSkat));
}

int jackBonus(int jacks, int trumps, bool aceOrTen, bool diamondJack, int bidStyle) {
  const bool conservative = bidStyle == 0;
  switch (jacks) {
    case 4:
      if (aceOrTen) return 51;
      if (trumps >= 5) return 42;
      return conservative ? 0 : 35;
    case 3:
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
  if (trumps > 5 && clubJackOnTop) total += 20 * trumps - 100;
  return total;
}

SuitGameScore suitGameScore(GameState& state, int seat, int trumpSuit, bool withSkat) {
  SuitGameScore score;
  const std::uint32_t natural = naturalCards(state, seat, withSkat);
  const int jacks = jacksAmong(natural);
  const bool diamondJack = (natural & naturalCardBit(kJack, kDiamonds)) != 0;

  const TrialCoding coding(state, seat, withSkat, trumpSuit);
  const bool validTrump = trumpSuit >= 0 && trumpSuit <= kSuitsWithGrand;
  const auto trumpIndex = static_cast<std::size_t>(validTrump ? trumpSuit : 0);
  const PlayedCards played = PlayedCards::of(state, seat, kSkatHolder);
  const std::uint32_t ownTrumps = validTrump ? heldCodes(state, seat)[trumpIndex] : 0;
  const std::uint32_t skatTrumps = validTrump && withSkat ? played.hand(kSkatHolder)[trumpIndex] : 0;
  const int trumps = countBits(ownTrumps) + countBits(skatTrumps);
  const int highest = highestCode(ownTrumps | skatTrumps);
  const bool aceOrTen = trumpSuit >= kDiamonds && trumpSuit <= kClubs &&
                        (natural & (naturalCardBit(kAce, trumpSuit) | naturalCardBit(kTen, trumpSuit))) != 0;
  const int bonus = jackBonus(jacks, trumps, aceOrTen, diamondJack, state.bidStyle);
  score.total = trumpTotal(bonus, trumps, highest == kCodedClubJack);

  for (int side = kDiamonds; side <= kClubs; ++side) {
    if (side == trumpSuit) continue;
    const SideSuitScore sideScore = sideSuitScore(state, played, seat, side, withSkat);
    score.sum += sideScore.sum;
    score.extra += sideScore.extra;
  }
  return score;
}

}  // namespace skat
