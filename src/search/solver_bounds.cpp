#include "search/solver_bounds.h"

#include <algorithm>

namespace skat::solver {

namespace {

// The tricks a side takes for sure and the points of its own cards in them.
struct SureTricks {
  int tricks = 0;
  int points = 0;
};

struct BothSides {
  SureTricks declarer;
  SureTricks defenders;
};

// The highest trumps in play, as far as one side holds them all: each wins a
// trick whenever it is played (the defenders: as many as one of them holds).
BothSides topTrumps(const Position& pos, CardMask all) {
  BothSides sure;
  const CardMask trumps = all & pos.game.groupMask(kTrumpGroup);
  if (trumps == 0) return sure;
  const CardMask declarerHand = at(pos.hands, pos.declarer);
  // The trumps above the other side's highest one.
  const bool declarerSide = (declarerHand >> highestBit(trumps) & 1) != 0;
  const CardMask others = trumps & (declarerSide ? all & ~declarerHand : declarerHand);
  const CardMask run = others == 0 ? trumps : trumps & ~((CardMask{2} << highestBit(others)) - 1);
  if (declarerSide) {
    sure.declarer = {std::popcount(run), pos.game.pointsOf(run)};
  } else {
    for (int p = 0; p < 3; ++p)
      if (p != pos.declarer)
        sure.defenders.tricks = std::max(sure.defenders.tricks, std::popcount(run & at(pos.hands, p)));
    sure.defenders.points = pos.game.pointsOf(run);
  }
  return sure;
}

// The top cards the player on lead holds in its plain suits, cashed one
// trick a round as long as no other player can ruff.
SureTricks cashedTops(const Position& pos, CardMask all) {
  const CardMask trumpMask = pos.game.groupMask(kTrumpGroup);
  const CardMask leaderHand = at(pos.hands, pos.leader);
  const CardMask otherHands = all & ~leaderHand;
  SureTricks cashed;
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
    cashed.tricks += rounds;
    cashed.points += pos.game.pointsOf(tops);
  }
  return cashed;
}

}  // namespace

SurePoints surePoints(const Position& pos, CardMask all) {
  BothSides sure = topTrumps(pos, all);
  const SureTricks cashed = cashedTops(pos, all);
  SureTricks& leaderSide = pos.leader == pos.declarer ? sure.declarer : sure.defenders;
  leaderSide.tricks += cashed.tricks;
  leaderSide.points += cashed.points;

  // Each sure trick also takes a card of every hand of the other side.
  SurePoints points;
  if (sure.declarer.tricks > 0) {
    points.declarer = sure.declarer.points;
    for (int p = 0; p < 3; ++p)
      if (p != pos.declarer) points.declarer += pos.game.cheapestPoints(at(pos.hands, p), sure.declarer.tricks);
  }
  if (sure.defenders.tricks > 0)
    points.defenders =
        sure.defenders.points + pos.game.cheapestPoints(at(pos.hands, pos.declarer), sure.defenders.tricks);
  return points;
}

}  // namespace skat::solver
