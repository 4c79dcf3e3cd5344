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

namespace {

// [natural rank 7..14]: the card's code in Grand's trump order, 0 for the
// jack, which Grand makes a trump.
constexpr std::array<int, kAce + 1> kGrandCodes = [] {
  std::array<int, kAce + 1> codes{};
  for (int code = kSeven; code <= kCodedAce; ++code)
    codes[static_cast<std::size_t>(fromTrumpOrder({code, 1}).rank)] = code;
  return codes;
}();

// The cards of the holder's side suits 1..4 coded as in Grand, from its
// natural card bits (naturalCardBits).
SuitCodes grandSideCodes(std::uint32_t natural) {
  SuitCodes codes{};
  for (int suit = kDiamonds; suit <= kClubs; ++suit)
    for (int rank = kSeven; rank <= kAce; ++rank)
      if (rank != kJack && (natural & naturalCardBit(rank, suit)) != 0)
        codes[static_cast<std::size_t>(suit)] |= 1u << kGrandCodes[static_cast<std::size_t>(rank)];
  return codes;
}

SideSuitScores scoresOf(const GameState& state, const PlayedCards& played, int seat, bool withSkat,
                        std::uint32_t natural) {
  SideSuitScores scores;
  scores.natural = natural;
  const auto own = sureTricksOfSuitsFromMasks(state, played, seat);
  const auto skat = withSkat ? sureTricksOfSuitsFromMasks(state, played, kSkatHolder) : decltype(own){};
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    const auto index = static_cast<std::size_t>(suit);
    scores.suit[index] = scoreWithTricks(played, seat, suit, withSkat, own[index] + skat[index]);
    scores.ownSureTricks[index] = own[index];
  }
  return scores;
}

// The scores from the hand (and with withSkat the skat) coded for Grand on
// trial: what sideSuitScores gives (for the debug checks).
[[maybe_unused]] bool sameAsTrialCoding(GameState& state, int seat, bool withSkat, const SideSuitScores& scores) {
  const TrialCoding coding(state, seat, withSkat, kGrandTrumps);
  const SideSuitScores trial = scoresOf(state, PlayedCards::of(state, seat, kSkatHolder), seat, withSkat,
                                        naturalCardBits(state, seat, withSkat));
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    const auto index = static_cast<std::size_t>(suit);
    const SideSuitScore& a = scores.suit[index];
    const SideSuitScore& b = trial.suit[index];
    if (a.sum != b.sum || a.extra != b.extra || a.sureTricks != b.sureTricks || a.kingFlag != b.kingFlag ||
        a.tenKingQueen != b.tenKingQueen || scores.ownSureTricks[index] != trial.ownSureTricks[index])
      return false;
  }
  return scores.natural == trial.natural;
}

}  // namespace

SideSuitScores sideSuitScores(GameState& state, int seat, bool withSkat) {
  if (seat < 1 || seat > kSeats) {
    const TrialCoding coding(state, seat, withSkat, kGrandTrumps);
    return scoresOf(state, PlayedCards::of(state, seat, kSkatHolder), seat, withSkat,
                    naturalCardBits(state, seat, withSkat));
  }
  // The masks of the hand coded for Grand come straight from its natural
  // cards, without rewriting the tables; the skat is seen as Grand codes when
  // it counts with the hand, else as it lies.
  const std::uint32_t seatCards = naturalCardBits(state, seat);
  const std::uint32_t skatCards = naturalCardBits(state, kSkatHolder);
  PlayedCards played;
  played.codes = playedCodes(state);
  played.held[static_cast<std::size_t>(seat)] = grandSideCodes(seatCards);
  played.built |= 1u << seat;
  played.held[kSkatHolder] = withSkat ? grandSideCodes(skatCards) : heldCodes(state, kSkatHolder);
  played.built |= 1u << kSkatHolder;
  const SideSuitScores scores = scoresOf(state, played, seat, withSkat, seatCards | (withSkat ? skatCards : 0u));
  assert(sameAsTrialCoding(state, seat, withSkat, scores));
  return scores;
}

}  // namespace skat
