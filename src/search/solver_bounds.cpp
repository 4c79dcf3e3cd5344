#include "search/solver_bounds.h"

#include <algorithm>

namespace skat::solver {

SurePoints surePoints(const Position& pos, CardMask all) {
  const CardMask trumpMask = pos.game.groupMask(kTrumpGroup);
  const CardMask declarerHand = at(pos.hands, pos.declarer);
  const CardMask defenderHands = all & ~declarerHand;
  int declarerTricks = 0;
  int declarerOwn = 0;
  int defenderTricks = 0;
  int defenderOwn = 0;
  SurePoints points;

  const CardMask trumps = all & trumpMask;
  if (trumps != 0) {
    // The trumps above the other side's highest one.
    const bool declarerSide = (declarerHand >> highestBit(trumps) & 1) != 0;
    const CardMask others = trumps & (declarerSide ? defenderHands : declarerHand);
    const CardMask run = others == 0 ? trumps : trumps & ~((CardMask{2} << highestBit(others)) - 1);
    if (declarerSide) {
      declarerTricks = std::popcount(run);
      declarerOwn = pos.game.pointsOf(run);
    } else {
      for (int p = 0; p < 3; ++p)
        if (p != pos.declarer) defenderTricks = std::max(defenderTricks, std::popcount(run & at(pos.hands, p)));
      defenderOwn = pos.game.pointsOf(run);
    }
  }

  // The leader's plain suits.
  const CardMask leaderHand = at(pos.hands, pos.leader);
  const CardMask otherHands = all & ~leaderHand;
  const bool declarerLeads = pos.leader == pos.declarer;
  int cashed = 0;
  int cashedPoints = 0;
  for (int g = 0; g < kTrumpGroup; ++g) {
    const CardMask suit = all & pos.game.groupMask(g);
    const CardMask mine = suit & leaderHand;
    if (mine == 0) continue;
    const CardMask theirs = suit & otherHands;
    CardMask tops = theirs == 0 ? mine : mine & ~((CardMask{2} << highestBit(theirs)) - 1);
    if (tops == 0) continue;
    // Rounds before another player can ruff (a defender's partner too: a
    // ruff of its own would take a trick counted among the trumps).
    int rounds = std::popcount(tops);
    for (int p = 0; p < 3; ++p) {
      if (p == pos.leader) continue;
      const CardMask hand = at(pos.hands, p);
      if ((hand & trumpMask) != 0) rounds = std::min(rounds, std::popcount(hand & suit));
    }
    // The highest `rounds` of them.
    for (int extra = std::popcount(tops) - rounds; extra > 0; --extra) tops &= tops - 1;
    cashed += rounds;
    cashedPoints += pos.game.pointsOf(tops);
  }
  if (declarerLeads) {
    declarerTricks += cashed;
    declarerOwn += cashedPoints;
  } else {
    defenderTricks += cashed;
    defenderOwn += cashedPoints;
  }

  if (declarerTricks > 0) {
    int sure = declarerOwn;
    for (int p = 0; p < 3; ++p)
      if (p != pos.declarer) sure += pos.game.cheapestPoints(at(pos.hands, p), declarerTricks);
    points.declarer = sure;
  }
  if (defenderTricks > 0) points.defenders = defenderOwn + pos.game.cheapestPoints(declarerHand, defenderTricks);
  return points;
}

}  // namespace skat::solver
