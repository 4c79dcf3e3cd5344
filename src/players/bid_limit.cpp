/*
 * Turns a seat's hand evaluation into a bid limit and a planned game. Both forms of
 * computerBidLimit end in limitFromEvaluation, which settles on the Hand game, the skat game or a
 * pass and prices the choice with calcGameValue. The form with a memo gets there without measuring
 * the trump games and the Null risk anew at every bid. recordBidPlan is a separate step that
 * copies a finished limit into state.bidPlan.
 */
#include "players/bid_limit.h"

#include <algorithm>

#include "players/hand_evaluation_null.h"
#include "rules/game_value.h"

namespace skat {

namespace {

BidLimit limitFromEvaluation(GameState& state, int seat, const HandEvaluation& e);

}  // namespace

BidLimit computerBidLimit(GameState& state, int seat) {
  return limitFromEvaluation(state, seat, evaluateHand(state, seat, false));
}

BidLimit computerBidLimit(GameState& state, int seat, BiddingMemo& memo) {
  // The seat indexes the memo's arrays, so one outside 1..kSeats gets the empty limit, which is a
  // pass.
  if (seat < 1 || seat > kSeats) return {};
  auto& trumpGames = memo.trumpGames[static_cast<std::size_t>(seat)];
  auto& risk = memo.nullRisk[static_cast<std::size_t>(seat)];
  if (!trumpGames) trumpGames = evaluateTrumpGames(state, seat, false);
  if (!risk) risk = nullRisk(state, seat);
  // The copy keeps the Null choice made for this bid out of the memo, so the next step starts
  // again from the trump games alone.
  HandEvaluation e = *trumpGames;
  chooseNullGame(state, seat, false, e, *risk);
  return limitFromEvaluation(state, seat, e);
}

namespace {

BidLimit limitFromEvaluation(GameState& state, int seat, const HandEvaluation& e) {
  BidLimit result;
  result.evaluation = e;
  result.handGameOuvert = e.handGame == kGameNullOuvert || e.handGame == kGameNullOuvertHand;
  if (e.handGame != 0 || e.skatGame != 0) state.evaluationScore = std::max(e.handScore, e.skatScore);

  // The two tests differ at the edge: with a bidThreshold of 100, a Hand score must reach 121,
  // while a skat score of 100 is enough.
  if (e.handScore > state.bidThreshold + 20) {
    result.limit = calcGameValue(state, seat, false, e.handGame, false, false, false, 0).value;
    result.plannedGame = e.handGame;
    result.planHand = e.handGame != kGameNull && e.handGame != kGameNullOuvert;
    result.planScore = e.handScore;
  } else if (e.skatScore >= state.bidThreshold) {
    result.limit = calcGameValue(state, seat, true, e.skatGame, false, false, false, 0).value;
    result.plannedGame = e.skatGame;
    result.planHand = e.skatGame == kGameNullHand || e.skatGame == kGameNullOuvertHand;
    result.planScore = e.skatScore;
  }
  return result;
}

}  // namespace

void recordBidPlan(GameState& state, int seat, const BidLimit& limit) {
  if (seat < 1 || seat > kSeats) return;
  BidPlan& plan = state.bidPlan[seat];
  plan.plannedGame = limit.plannedGame;
  plan.planHand = limit.planHand;
  plan.planLimit = limit.limit;
  plan.planScore = limit.planScore;
  if (limit.handGameOuvert) plan.planOuvert = true;
}

}  // namespace skat
