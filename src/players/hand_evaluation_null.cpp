/*
 * Decides whether a Null game replaces the suit game or Grand already in the evaluation. The risk
 * of the hand, the seat's enthusiasm for Null and the score and value of the game found so far
 * pass through one ordered chain of rules, and the first rule that fits settles the choice. A
 * chosen Null overwrites both slots; otherwise the evaluation is left untouched.
 */
#include "players/hand_evaluation_null.h"

#include "players/null_risk.h"
#include "rules/game_value.h"

namespace skat {

bool chooseNullGame(const GameState& state, int seat, bool withSkat, HandEvaluation& evaluation) {
  return chooseNullGame(state, seat, withSkat, evaluation, nullRisk(state, seat));
}

bool chooseNullGame(const GameState& state, int seat, bool withSkat, HandEvaluation& evaluation, const NullRisk& r) {
  const int risk = r.risk;
  const int ouvertRisk = r.ouvertRisk;
  const int nullOuvertHandValue = nullValue(kGameNullOuvertHand, state.ruleBits);
  const int enthusiasm = state.nullEnthusiasm;
  const bool losingOnce = state.losingRule == 0;
  const int hs = evaluation.handScore;
  const int ss = evaluation.skatScore;
  const int bid = state.bidValue;
  // What the suit game or Grand found so far is worth: as a Hand game without
  // the skat, and with the skat taken (skat cards not counted).
  const int hv = calcGameValue(state, seat, false, evaluation.handGame, false, false, false, 0).value;
  const int sv = calcGameValue(state, seat, true, evaluation.skatGame, false, false, false, 0).value;
  auto reach = [&](int game) { return canReachBid(state, seat, game, withSkat); };

  // The order of the rules matters, since several can fit the same hand. The score stays at the
  // full Null score unless a cautious rule lowers it.
  int game = 0;
  int score = kNullChoiceScore;
  // The comparison with the bid is strict: at risk 3 and skat score 65, a game worth 24 rules out
  // Null at a bid of 23, but not at 24.
  if (risk > 2 && ss > 64 && bid < sv) {
    game = 0;  // a good suit game that still reaches the bid: no Null
  } else if (ouvertRisk < 1 && reach(kGameNullOuvertHand) && (hv < nullOuvertHandValue || hs < 65)) {
    game = kGameNullOuvertHand;
  } else if (risk < 2 && enthusiasm == 0 && reach(kGameNull) && (hv < 23 || hs < 61)) {
    game = kGameNull;
    score = kCautiousNullScore;
  } else if (risk <= 1 && reach(kGameNullOuvert) && !(hv > 45 && hs > 69)) {
    // Both limits must be passed to keep the Hand game: one worth 48 with a score of 65 still
    // gives way.
    game = kGameNullOuvert;
  } else if (risk == 2 && reach(kGameNull) && (hv < 23 || hs < 61)) {
    game = kGameNull;
    score = kCautiousNullScore;
  } else if (ouvertRisk <= 2 && reach(kGameNullHand) && !((hv > 34 && hs > 64) || (sv > 34 && ss > 64))) {
    game = kGameNullHand;
  } else if (risk <= 2 && enthusiasm == 4 && reach(kGameNullOuvert) && !(hv > 45 && hs > 69)) {
    game = kGameNullOuvert;
  } else if (risk <= 3 && enthusiasm >= 3 && losingOnce && reach(kGameNull) &&
             !((hv > 22 && hs > 64) || (sv > 22 && ss > 64))) {
    game = kGameNull;
  } else if (risk <= 4 && enthusiasm == 4 && losingOnce &&
             ((reach(kGameNull) && hs < state.bidThreshold && ss < state.bidThreshold) || (hs < bid && ss < bid))) {
    game = kGameNull;
  }
  if (game == 0) return false;
  evaluation.handScore = evaluation.skatScore = score;
  evaluation.handGame = evaluation.skatGame = game;
  return true;
}

}  // namespace skat
