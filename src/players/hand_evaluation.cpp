#include "players/hand_evaluation.h"

#include "players/deal_role.h"
#include "players/grand_score.h"
#include "players/hand_evaluation_null.h"
#include "players/suit_game_score.h"
#include "players/trial_coding.h"
#include "rules/game_value.h"

namespace skat {

namespace {

// One slot of the evaluation (the Hand slot or the skat slot) and how the
// game values of two candidates compare in it.
struct Slot {
  int& score;
  int& game;
  bool skatTaken;
  bool countSkat;
};

// A candidate replaces the slot's game when it is not more than 5 below it
// and either clearly better (5 or more), or the slot is still weak (below the
// threshold + 10) and the candidate at least as good, or the candidate's game
// is worth at least as much. Candidates come in the order diamonds, hearts,
// spades, clubs, Grand, so a later one wins every tie this lets through.
void offer(const GameState& state, int seat, Slot slot, int candidate, int game) {
  if (candidate < slot.score - 5) return;
  const auto value = [&](int g) {
    return calcGameValue(state, seat, slot.skatTaken, g, slot.countSkat, false, false, 0).value;
  };
  if (candidate >= slot.score + 5 || (slot.score < state.bidThreshold + 10 && candidate >= slot.score) ||
      value(game) >= value(slot.game)) {
    slot.score = candidate;
    slot.game = game;
  }
}

int positionBonus(DealRole position) {
  switch (position) {
    case DealRole::Forehand: return 2;
    case DealRole::Rearhand: return 1;
    default: return 0;
  }
}

}  // namespace

HandEvaluation evaluateHand(GameState& state, int seat, bool withSkat) {
  HandEvaluation result = evaluateTrumpGames(state, seat, withSkat);
  if (seat >= 1 && seat <= kSeats) chooseNullGame(state, seat, withSkat, result);
  return result;
}

HandEvaluation evaluateTrumpGames(GameState& state, int seat, bool withSkat) {
  HandEvaluation result;
  if (seat < 1 || seat > kSeats) return result;
  makeNatural(state, seat);
  makeNatural(state, kSkatHolder);

  const Slot handSlot{result.handScore, result.handGame, false, false};
  const Slot skatSlot{result.skatScore, result.skatGame, true, withSkat};

  const SideSuitScores sides = sideSuitScores(state, seat, withSkat);
  for (int trump = kDiamonds; trump <= kClubs; ++trump) {
    const SuitGameScore suit = suitGameScore(state, seat, trump, withSkat, sides);
    if (suit.total == 0) continue;
    const int handCandidate = suit.total + suit.sum;
    const int skatCandidate = handCandidate + suit.extra + 3;
    if (canReachBid(state, seat, trump, withSkat)) {
      offer(state, seat, handSlot, handCandidate, trump);
      offer(state, seat, skatSlot, skatCandidate, trump);
    } else if (result.lostScore < skatCandidate) {
      result.lostScore = skatCandidate;
      result.lostGame = trump;
    }
  }

  const int bonus = positionBonus(dealRole(state, seat));
  if (result.handScore != 0) result.handScore += bonus;
  if (result.skatScore != 0) result.skatScore += bonus;

  const GrandScore grand = grandScore(state, seat, withSkat, sides);
  if (canReachBid(state, seat, kGameGrand, withSkat)) {
    if (grand.score != 0) offer(state, seat, handSlot, grand.score, kGameGrand);
    if (grand.score + grand.extra != 0) offer(state, seat, skatSlot, grand.score + grand.extra, kGameGrand);
  } else if (grand.score + grand.extra != 0 && grand.score + grand.extra >= result.lostScore) {
    result.lostScore = grand.score + grand.extra;
    result.lostGame = kGameGrand;
  }

  return result;
}

}  // namespace skat
