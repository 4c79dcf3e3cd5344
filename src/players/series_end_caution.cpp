/*
 * Swaps a planned game for a cheaper one when the declarer wins the series with either. It works
 * out how the series ends, checks that the full plan wins, then tries the one step down that fits
 * the plan.
 */
#include "players/series_end_caution.h"

#include <algorithm>

#include "rules/game_value.h"

namespace skat {

void applySeriesEndCaution(const GameState& state, int declarer, BidPlan& plan) {
  if (declarer < 1 || declarer > kSeats || plan.planAnnounce != 0) return;
  // An odd seriesEnd means a target score, an even one a number of deals: 2001 stands for 1000
  // points, 72 for 36 deals.
  const bool endsAtScore = state.seriesEnd % 2 == 1;
  const int target = state.seriesEnd / 2;  // the score, or the number of deals
  const int score = state.scoreHistory[static_cast<std::size_t>(declarer)];
  int top = 0;
  if (!endsAtScore)
    for (int seat = 1; seat <= kSeats; ++seat) top = std::max(top, state.scoreHistory[static_cast<std::size_t>(seat)]);

  // A target score may be met exactly, but on deals the top score must be exceeded: 100 plus 20
  // does not win against 120.
  const auto wins = [&](int value) { return endsAtScore ? score + value >= target : top < score + value; };
  const bool lastDeal = !endsAtScore && state.dealCount >= target;
  if (!(endsAtScore || lastDeal) || !wins(plan.planLimit)) return;
  const auto qualifies = [&](int smaller) { return smaller >= state.bidValue && wins(smaller); };

  const int game = plan.plannedGame;
  if (plan.planHand && game >= 1 && game <= kGameGrand && !plan.planOuvert) {
    // With a base value of 12, a plan of 36 drops to 24, enough for a bid of 24 but not 27.
    const int smaller = plan.planLimit - baseValue(game);
    if (qualifies(smaller)) {
      plan.planHand = false;
      plan.planLimit = smaller;
    }
  } else if (plan.planHand && game == kGameNullHand && !plan.planOuvert) {
    // Null Hand steps down to Null. (A Hand plan is never plain Null: the
    // bidding plans Null with the skat.)
    const int smaller = nullValue(kGameNull, state.ruleBits);
    if (qualifies(smaller)) {
      plan.plannedGame = kGameNull;
      plan.planHand = false;
      plan.planLimit = smaller;
    }
  } else if (plan.planOuvert && (game == kGameNullOuvert || game == kGameNullOuvertHand)) {
    const int smaller =
        game == kGameNullOuvert ? nullValue(kGameNull, state.ruleBits) : nullValue(kGameNullHand, state.ruleBits);
    if (qualifies(smaller)) {
      plan.plannedGame = game - 2;
      plan.planLimit = smaller;
      if (game == kGameNullOuvert) plan.planHand = false;
    }
  }
}

}  // namespace skat
