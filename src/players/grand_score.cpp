/*
 * Rates a hand for Grand from its jacks, its side suits and its seat. grandScore sums the
 * side-suit scores and tallies how well each suit is held, grandBaseScore turns the tally and the
 * jacks into a base, and the position penalty is added last. A base of 0 therefore ends as a
 * negative score.
 */
#include "players/grand_score.h"

#include <cassert>

#include "players/deal_role.h"
#include "players/side_suit_score.h"
#include "players/suit_game_score.h"
#include "rules/trump_coding.h"

namespace skat {

namespace {

// Jacks held in unbroken order from the club jack down, among natural cards.
int jackRun(std::uint32_t natural) {
  // The run stops at the first gap: club and heart jacks without the spade jack give 1, although
  // two jacks are held.
  static constexpr int kOrder[] = {kClubs, kSpades, kHearts, kDiamonds};
  int run = 0;
  for (int suit : kOrder) {
    if ((natural & naturalCardBit(kJack, suit)) == 0) break;
    ++run;
  }
  return run;
}

}  // namespace

// m is the unbroken jack run and jacks the full count, so a run of 1 can come with up to three
// jacks. Weaker jack holdings ask more of the side suits and of the seat.
int grandBaseScore(int m, int jacks, const GrandTally& tally, int sum, bool forehand) {
  const int awayFromForehand = forehand ? 0 : 10;
  switch (m) {
    case 4: return sum + 64;
    case 3: return sum + 55;
    case 2:
      if (jacks == 3) return sum + 55;
      return (tally.strong < 2 ? 0 : sum + 46) - awayFromForehand;
    case 1:
      if (jacks == 3) return sum + 55;
      if (jacks == 2) return tally.strong < 3 ? 0 : sum + (forehand ? 40 : 30);
      return tally.strong < 3 || tally.stopped < 3 ? 0 : sum + (forehand ? 29 : 19);
    default: break;
  }
  if (jacks == 3) return tally.strong < 2 ? 0 : sum + 35;
  // Each suit is either stopped or bare. Either all four are stopped and at least two are rich, or
  // three are stopped and all of those are rich.
  const bool shape = (tally.stopped == 4 && tally.rich > 1) || (tally.stopped == 3 && tally.rich > 2 && tally.bare > 0);
  if (jacks == 2) return (tally.strong >= 3 && shape ? sum + 27 : 0) - awayFromForehand;
  if (jacks == 1) return forehand && tally.strong >= 3 && shape ? sum + 14 : 0;
  // Without a jack all four suits must be strong and the seat must be forehand.
  return forehand && tally.strong > 3 && shape ? sum + 25 : 0;
}

int grandPositionPenalty(bool forehand, int losingRule, int bidStyle) {
  if (losingRule == 0 && bidStyle != 0) return forehand ? -7 : -15;
  return forehand ? -10 : -20;
}

GrandScore grandScore(GameState& state, int seat, bool withSkat) {
  return grandScore(state, seat, withSkat, sideSuitScores(state, seat, withSkat));
}

GrandScore grandScore(const GameState& state, int seat, [[maybe_unused]] bool withSkat, const SideSuitScores& sides) {
  GrandScore result;
  // The side scores must come from the same cards as withSkat describes; the parameter serves only
  // this check, and a build without asserts would score a mismatch silently.
  assert(sides.natural == naturalCardBits(state, seat, withSkat));
  const int jacks = jacksAmong(sides.natural);
  const int m = jackRun(sides.natural);
  const bool forehand = dealRole(state, seat) == DealRole::Forehand;

  int sum = 0;
  GrandTally tally;
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    const SideSuitScore& side = sides.suit[static_cast<std::size_t>(suit)];
    sum += side.sum;
    // The extra is handed back beside the score and is not part of it.
    result.extra += side.extra;
    const int own = sides.ownSureTricks[static_cast<std::size_t>(suit)];
    // Sure tricks of 2, 1, 0 and 0, with kingFlag on the second suit and no tenKingQueen, give
    // strong 2, stopped 2, rich 1 and bare 2. A suit with tenKingQueen but no sure trick counts as
    // both strong and bare.
    if (own >= 2) {
      ++tally.strong;
      ++tally.stopped;
      ++tally.rich;
    } else if (own == 1) {
      ++tally.stopped;
      if (side.kingFlag) ++tally.strong;
    } else {
      if (side.tenKingQueen) ++tally.strong;
      ++tally.bare;
    }
  }
  result.score =
      grandBaseScore(m, jacks, tally, sum, forehand) + grandPositionPenalty(forehand, state.losingRule, state.bidStyle);
  return result;
}

}  // namespace skat
