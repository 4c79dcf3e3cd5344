/*
 * Settles a Ramsch in two steps: the played cards are summed into tricks and card points per seat,
 * and that tally alone, with the house rules, is turned into score changes. The game state is only
 * read. A Durchmarsch is tested first and returns at once, because it replaces the loss, so
 * loserPoints and factor keep their defaults.
 */
#include "rules/ramsch_score.h"

#include <algorithm>

#include "rules/card_count.h"
#include "rules/trick_rules.h"

namespace skat {

RamschScore scoreRamsch(const RamschTally& tally, const HouseRules& rules) {
  RamschScore score;
  if (rules.ramschDurchmarsch) {
    for (int seat = 1; seat <= kSeats; ++seat) {
      if (tally.playing[seat] && tally.tricks[seat] == kTricks) {
        score.durchmarschSeat = seat;
        score.change[seat] = kRamschDurchmarschScore;
        return score;
      }
    }
  }
  int most = 0;
  for (int seat = 1; seat <= kSeats; ++seat)
    if (tally.playing[seat]) most = std::max(most, tally.points[seat]);
  score.loserPoints = most;
  // The factor must be final before the losses are written. With 70, 50 and 0 points and one
  // trickless seat it is 2, and the top seat moves by -140.
  if (rules.ramschJungfrau)
    for (int seat = 1; seat <= kSeats; ++seat)
      if (tally.playing[seat] && tally.tricks[seat] == 0) score.factor *= kRamschJungfrauFactor;
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (!tally.playing[seat] || tally.points[seat] != most) continue;
    score.loser[seat] = true;
    score.change[seat] = -most * score.factor;
  }
  return score;
}

RamschTally tallyRamsch(const GameState& state) {
  RamschTally tally;
  for (int seat = 1; seat <= kSeats; ++seat) tally.playing[seat] = seat != state.sitOutSeat;
  for (int trick = 1; trick <= kTricks; ++trick) {
    bool complete = true;
    // Only playing seats are checked, or the empty place of the sit-out seat would keep the trick
    // incomplete.
    for (int seat = 1; seat <= kSeats && complete; ++seat)
      if (tally.playing[seat] && state.playedRank[trick][seat] == 0) complete = false;
    if (!complete) continue;
    const int winner = bestCardOfTrick(state, trick).seat;
    if (winner < 1 || winner > kSeats) continue;
    ++tally.tricks[winner];
    for (int seat = 1; seat <= kSeats; ++seat)
      tally.points[winner] += cardPoints(state, state.playedRank[trick][seat], true);
    if (trick == kTricks)
      for (int slot = 1; slot <= 2; ++slot)
        tally.points[winner] += cardPoints(state, state.handRank[slot][kSkatHolder], true);
  }
  return tally;
}

}  // namespace skat
