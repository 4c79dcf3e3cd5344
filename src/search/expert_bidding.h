// Expert bidding and declaration: each game the seat could play is weighed
// on sampled deals (the skat and the other hands) solved open-handed. The
// seat bids up to the highest value that some game wins often enough; after
// the bidding it plays Hand or takes the skat, lays away and declares the
// game with the best estimated tournament score.
#pragma once

#include <vector>

#include "players/announcer.h"
#include "players/bid_limit.h"
#include "rules/game_state.h"
#include "search/open_solver.h"
#include "search/search_settings.h"

namespace skat {

// One game the seat could declare, weighed on every sampled deal.
struct GameOption {
  int gameType = 0;  // 1..4 suit, 5 Grand, 6..9 the Null games
  bool hand = false;
  std::vector<float> won;  // per sample: 1 the declarer wins, 0 it loses, 0.5 the search gave up
  std::vector<int> value;  // per sample: the game's value when won (no Schneider counted)

  // The share of samples won at a value reaching `bid`.
  double winChance(int bid) const;
  // The average tournament score if the bidding ends at `bid`.
  double expectedScore(int bid) const;
};

// Every option of the seat's ten cards, before anyone has seen the skat.
std::vector<GameOption> weighHand(const GameState& state, int seat, OpenSolver& solver, const SearchSettings& settings);

// The bid limit and plan from the options (what computerBidLimit gives the Standard players).
BidLimit expertLimitFrom(const GameState& state, const std::vector<GameOption>& options,
                         const SearchSettings& settings);

// The Hand game to play after the bidding at `bid`, or null when taking up
// the skat promises the better score.
const GameOption* preferredHandGame(const std::vector<GameOption>& options, int bid);

// The game and the two cards to lay away for the declarer's twelve cards
// after the pickup (natural masks, bit n - 1 for card n), weighed on sampled
// deals; every discard weighed holds the cards of `laidAway` (some already
// laid away).
struct PickupChoice {
  int gameType = 0;
  CardMask discard = 0;
  double score = -1e18;  // the estimated tournament score
  double wins = 0;       // deals the game won (a search that gave up counts half)
  int samples = 0;       // deals tried
};
PickupChoice choosePickupGame(const GameState& state, int seat, CardMask twelve, CardMask laidAway, OpenSolver& solver,
                              const SearchSettings& settings);

// After the bidding, for a computer declarer: plays Hand or takes up the
// skat, lays two cards away, declares and announces the game, and codes the
// hands for it (the same end state as the Standard declarer).
void expertDeclare(GameState& state, Announcer& announcer, const std::vector<GameOption>& options, OpenSolver& solver,
                   const SearchSettings& settings);

}  // namespace skat
