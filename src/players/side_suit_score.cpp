#include "players/side_suit_score.h"

#include <cassert>

#include "players/trial_coding.h"
#include "rules/higher_cards.h"
#include "rules/played_cards.h"
#include "rules/trump_coding.h"

namespace skat {

SideSuitScore sideSuitScore(const GameState& state, int seat, int suit, bool withSkat) {
  return sideSuitScore(state, PlayedCards::of(state, seat, kSkatHolder), seat, suit, withSkat);
}

namespace {

// sideSuitScore with the suit's sure tricks (the seat's, with withSkat and
// the skat's) counted.
SideSuitScore scoreWithTricks(const PlayedCards& played, int seat, int suit, bool withSkat, int tricks) {
  SideSuitScore score;
  const bool validSuit = suit >= 0 && suit <= kSuitsWithGrand;
  const auto index = static_cast<std::size_t>(validSuit ? suit : 0);
  const bool validSeat = seat >= 1 && seat <= kHolders;
  const std::uint32_t own = validSeat ? played.hand(seat)[index] : 0;
  const std::uint32_t skat = withSkat ? played.hand(kSkatHolder)[index] : 0;
  auto has = [](std::uint32_t cards, int codedRank) { return (cards & (1u << codedRank)) != 0; };
  auto held = [&](int codedRank) { return has(own | skat, codedRank); };
  auto together = [&](std::uint32_t cards) { return has(cards, kCodedKing) && has(cards, kCodedQueen); };

  const int length = countBits(own) + countBits(skat);
  score.sureTricks = tricks;
  const bool ten = held(kCodedTen);
  const bool king = held(kCodedKing);
  score.tenKingQueen = ten && king && held(kCodedQueen);

  if (tricks == 1) {
    if (together(own) || (withSkat && together(skat))) {
      score.sum += 19;
    } else {
      score.sum += 16;
      if (king && length >= 3) {
        score.sum += 1;
        score.kingFlag = true;
      }
    }
  } else if (tricks == 2) {
    score.sum += 48;
  } else if (tricks >= 3) {
    score.sum += 53;
  } else if (score.tenKingQueen) {
    score.sum += 9;
  } else {
    if (ten && length > 1) score.sum += 3;
    if (king && length > 2) score.sum += 4;
    if (ten && length > 2) score.extra += 10;
    if (king && length > 2) score.extra += 4;
  }
  if (tricks > 1 && length > 3) score.sum += 3 * length - 9;
  return score;
}

}  // namespace

SideSuitScore sideSuitScore(const GameState& state, const PlayedCards& played, int seat, int suit, bool withSkat) {
  int tricks = sureTricks(state, played, seat, suit);
  if (withSkat) tricks += sureTricks(state, played, kSkatHolder, suit);
  return scoreWithTricks(played, seat, suit, withSkat, tricks);
}

SideSuitScores sideSuitScores(GameState& state, int seat, bool withSkat) {
  SideSuitScores scores;
  scores.natural = naturalCardBits(state, seat, withSkat);
  const TrialCoding coding(state, seat, withSkat, kGrandTrumps);
  const PlayedCards played = PlayedCards::of(state, seat, kSkatHolder);
  const auto own = sureTricksOfSuits(state, played, seat);
  const auto skat = withSkat ? sureTricksOfSuits(state, played, kSkatHolder) : decltype(own){};
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    const auto index = static_cast<std::size_t>(suit);
    scores.suit[index] = scoreWithTricks(played, seat, suit, withSkat, own[index] + skat[index]);
    assert(scores.suit[index].sureTricks == sideSuitScore(state, played, seat, suit, withSkat).sureTricks);
    scores.ownSureTricks[index] = own[index];
  }
  return scores;
}

}  // namespace skat
