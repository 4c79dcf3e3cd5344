// The Null part of the hand evaluation: whether the hand is played as one of
// the Null games, chosen from its Null risk and the suit games found so far.
#pragma once

#include "players/hand_evaluation.h"
#include "players/null_risk.h"
#include "rules/game_state.h"

namespace skat {

// The Null score that takes both slots of the evaluation, and the lower score
// of the cautious Null choices.
inline constexpr int kNullChoiceScore = 70;
inline constexpr int kCautiousNullScore = 62;

// Looks at the Null games after the suit games and Grand are in `evaluation`.
// When one is chosen, both the hand and the skat slot take it (score 70, or
// 62 for a cautious Null) and the result is true.
bool chooseNullGame(const GameState& state, int seat, bool withSkat, HandEvaluation& evaluation);

// The same with the seat's Null risk already measured.
bool chooseNullGame(const GameState& state, int seat, bool withSkat, HandEvaluation& evaluation, const NullRisk& r);

}  // namespace skat
