// How far a computer seat goes in the bidding, and what it plans to play.
#pragma once

#include <array>
#include <optional>

#include "players/hand_evaluation.h"
#include "players/null_risk.h"
#include "rules/game_state.h"

namespace skat {

struct BidLimit {
  int limit = 0;        // the highest value the seat bids or accepts; 0: it passes
  int plannedGame = 0;  // game type 1..9
  bool planHand = false;
  bool handGameOuvert = false;  // the best Hand game is Null Ouvert or Null Ouvert Hand
  int planScore = 0;
  HandEvaluation evaluation;
};

// Evaluates the seat's ten cards and turns the result into a bid limit:
//   a Hand score above bidThreshold + 20: the value of that game played Hand
//     (skat not counted); planned as a Hand game unless it is Null or Null
//     Ouvert, which are better played with the skat;
//   else a skat score below bidThreshold: limit 0, the seat passes;
//   else the value of the skat game with the skat taken (skat not counted);
//     planned with the skat unless it is Null Hand or Null Ouvert Hand.
// Also sets evaluationScore (the larger of the two scores) when the
// evaluation found a game.
BidLimit computerBidLimit(GameState& state, int seat);

// What a seat's evaluation found earlier in the same bidding. While a
// bidding runs nothing that the suit games, Grand or the Null risk are
// scored from changes (the cards, the seats' roles, the options, an empty
// card memory), so each seat measures them once; only the Null choice,
// which looks at the bid, is made again at every step.
struct BiddingMemo {
  std::array<std::optional<HandEvaluation>, kSeats + 1> trumpGames;
  std::array<std::optional<NullRisk>, kSeats + 1> nullRisk;
};

// computerBidLimit during a bidding, using and filling the memo.
BidLimit computerBidLimit(GameState& state, int seat, BiddingMemo& memo);

// Writes the seat's bidPlan from its limit when it bids or says yes: planned
// game, Hand or skat, limit and score, and the Null Ouvert mark when the best
// Hand game is an open Null (the mark is never taken back during a bidding).
void recordBidPlan(GameState& state, int seat, const BidLimit& limit);

}  // namespace skat
