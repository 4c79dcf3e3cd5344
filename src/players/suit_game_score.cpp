#include "players/suit_game_score.h"

#include "players/side_suit_score.h"
#include "players/trial_coding.h"
#include "rules/card_count.h"
#include "rules/trump_coding.h"

namespace skat {

namespace {

bool holdsNatural(const GameState& state, int holder, int rank, int suit) {
  const int last = holder == kSkatHolder ? 2 : kSlots;
  for (int slot = 1; slot <= last; ++slot)
    if (naturalCardAt(state, holder, slot) == CardCode{rank, suit}) return true;
  return false;
}

// The highest trump code among the holder's cards of the trump suit, 0 when none.
int highestTrump(const GameState& state, int holder, int trumpSuit) {
  int highest = 0;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (holdsSuitCard(state, holder, slot, trumpSuit) && state.handRank[slot][holder] > highest)
      highest = state.handRank[slot][holder];
  return highest;
}

}  // namespace

bool holdsJack(const GameState& state, int seat, bool withSkat, int jackSuit) {
  return holdsNatural(state, seat, kJack, jackSuit) || (withSkat && holdsNatural(state, kSkatHolder, kJack, jackSuit));
}

int countJacks(const GameState& state, int seat, bool withSkat) {
  int jacks = 0;
  for (int suit = kDiamonds; suit <= kClubs; ++suit)
    if (holdsJack(state, seat, withSkat, suit)) ++jacks;
  return jacks;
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
    case 2:
      return trumps >= 5 ? 22 : 0;
    default:
      return 0;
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
  const int jacks = countJacks(state, seat, withSkat);
  const bool diamondJack = holdsJack(state, seat, withSkat, kDiamonds);

  const TrialCoding coding(state, seat, withSkat, trumpSuit);
  int trumps = countSuit(state, seat, trumpSuit);
  int highest = highestTrump(state, seat, trumpSuit);
  if (withSkat) {
    trumps += countSuit(state, kSkatHolder, trumpSuit);
    const int skatHighest = highestTrump(state, kSkatHolder, trumpSuit);
    if (skatHighest > highest) highest = skatHighest;
  }
  const bool aceOrTen = holdsNatural(state, seat, kAce, trumpSuit) || holdsNatural(state, seat, kTen, trumpSuit) ||
                        (withSkat && (holdsNatural(state, kSkatHolder, kAce, trumpSuit) ||
                                      holdsNatural(state, kSkatHolder, kTen, trumpSuit)));
  const int bonus = jackBonus(jacks, trumps, aceOrTen, diamondJack, state.bidStyle);
  score.total = trumpTotal(bonus, trumps, highest == kCodedClubJack);

  for (int side = kDiamonds; side <= kClubs; ++side) {
    if (side == trumpSuit) continue;
    const SideSuitScore sideScore = sideSuitScore(state, seat, side, withSkat);
    score.sum += sideScore.sum;
    score.extra += sideScore.extra;
  }
  return score;
}

}  // namespace skat
