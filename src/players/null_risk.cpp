#include "players/null_risk.h"

#include <algorithm>
#include <vector>

#include "players/null_danger.h"
#include "players/deal_role.h"
#include "rules/trump_coding.h"

namespace skat {

namespace {

// The seat's natural ranks of one suit, highest first.
std::vector<int> ranksHighFirst(const GameState& state, int seat, int suit) {
  std::vector<int> ranks;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const CardCode card = naturalCardAt(state, seat, slot);
    if (card.rank != 0 && card.suit == suit) ranks.push_back(card.rank);
  }
  std::sort(ranks.begin(), ranks.end(), [](int a, int b) { return a > b; });
  return ranks;
}

int cardDanger(const GameState& state, int seat, int suit, int rank) {
  return nullSuitDanger(state, seat, suit, rank).danger;
}

bool holdsHighSingleton(const GameState& state, int seat) {
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    const std::vector<int> ranks = ranksHighFirst(state, seat, suit);
    if (ranks.size() == 1 && ranks.front() > kNine) return true;
  }
  return false;
}

}  // namespace

NullRisk nullRisk(const GameState& state, int seat) {
  NullRisk result;
  int risk = 0;
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    const NullDanger d = nullSuitDanger(state, seat, suit, kDangerPlain);
    if (d.danger <= 0) continue;
    if ((d.safeLow > 0 && d.length > 6) || d.length == 1 || (d.safeLow > 1 && d.length > 2) ||
        (d.safeLow > 2 && d.length > 0))
      --risk;
    risk += d.danger;
    if (d.safeLow == 0) {
      if (d.length >= 4) risk += 2;
      else if (d.length == 3) risk += 1;
      const NullDanger jack = nullSuitDanger(state, seat, suit, kJack);
      if (jack.danger == 2 && jack.length > 3) risk += 1;
    }
  }
  result.ouvertRisk = risk;

  // Steps in danger between the top cards of each suit: x from the highest to
  // the second highest, y from the second to the third.
  std::vector<int> xs;
  std::vector<int> ys;
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    const std::vector<int> ranks = ranksHighFirst(state, seat, suit);
    int x = 0;
    int y = 0;
    if (ranks.size() == 1) {
      const int first = cardDanger(state, seat, suit, ranks[0]);
      x = first > 0 ? first - 1 : 0;
    } else if (ranks.size() >= 2) {
      const int first = cardDanger(state, seat, suit, ranks[0]);
      const int second = cardDanger(state, seat, suit, ranks[1]);
      const int third = ranks.size() >= 3 ? cardDanger(state, seat, suit, ranks[2]) : 0;
      x = first - second;
      y = second - third;
    }
    xs.push_back(x);
    ys.push_back(y);
  }
  const auto bigAt = std::max_element(xs.begin(), xs.end());
  const int big = *bigAt;
  xs.erase(bigAt);
  int next = 0;
  for (int x : xs) next = std::max(next, x);
  for (int y : ys) next = std::max(next, y);
  if (big > 1) risk -= big - 1;
  if (next > 3) risk -= next - 3;

  if (dealRole(state, seat) == DealRole::Rearhand && risk > 0) {
    --risk;
    if (!holdsHighSingleton(state, seat)) --result.ouvertRisk;
  }
  result.risk = risk;
  return result;
}

}  // namespace skat
