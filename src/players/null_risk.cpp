#include "players/null_risk.h"

#include <algorithm>
#include <array>

#include "players/deal_role.h"
#include "players/null_danger.h"
#include "rules/played_cards.h"

namespace skat {

NullRisk nullRisk(const GameState& state, int seat) {
  NullRisk result;
  // [suit 1..4]: the cards every walk of the suit reads.
  const std::array<NullSuitCards, 5> cards = nullSuitCardsOfAllSuits(state, seat, false);
  auto ranksOf = [&](int suit) { return cards[static_cast<std::size_t>(suit)].held; };

  int risk = 0;
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    const NullSuitCards& suitCards = cards[static_cast<std::size_t>(suit)];
    const NullDanger d = nullSuitDanger(suitCards, kDangerPlain);
    if (d.danger <= 0) continue;
    if ((d.safeLow > 0 && d.length > 6) || d.length == 1 || (d.safeLow > 1 && d.length > 2) ||
        (d.safeLow > 2 && d.length > 0))
      --risk;
    risk += d.danger;
    if (d.safeLow == 0) {
      if (d.length >= 4)
        risk += 2;
      else if (d.length == 3)
        risk += 1;
      const NullDanger jack = nullSuitDanger(suitCards, kJack);
      if (jack.danger == 2 && jack.length > 3) risk += 1;
    }
  }
  result.ouvertRisk = risk;

  // Steps in danger between the top cards of each suit: x from the highest to
  // the second highest, y from the second to the third.
  std::array<int, 4> xs{};
  std::array<int, 4> ys{};
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    const NullSuitCards& suitCards = cards[static_cast<std::size_t>(suit)];
    // The suit's ranks from the highest down.
    std::uint32_t ranks = ranksOf(suit);
    std::array<int, 3> top{};
    int count = 0;
    for (; ranks != 0 && count < 3; ++count) {
      top[static_cast<std::size_t>(count)] = highestBit(ranks);
      ranks &= ~(1u << top[static_cast<std::size_t>(count)]);
    }
    const int length = countBits(ranksOf(suit));
    int x = 0;
    int y = 0;
    if (length == 1) {
      const int first = nullSuitDanger(suitCards, top[0]).danger;
      x = first > 0 ? first - 1 : 0;
    } else if (length >= 2) {
      const int first = nullSuitDanger(suitCards, top[0]).danger;
      const int second = nullSuitDanger(suitCards, top[1]).danger;
      const int third = length >= 3 ? nullSuitDanger(suitCards, top[2]).danger : 0;
      x = first - second;
      y = second - third;
    }
    xs[static_cast<std::size_t>(suit - 1)] = x;
    ys[static_cast<std::size_t>(suit - 1)] = y;
  }
  const auto bigAt = std::max_element(xs.begin(), xs.end());
  const int big = *bigAt;
  int next = 0;
  for (auto it = xs.begin(); it != xs.end(); ++it)
    if (it != bigAt) next = std::max(next, *it);
  for (int y : ys) next = std::max(next, y);
  if (big > 1) risk -= big - 1;
  if (next > 3) risk -= next - 3;

  if (dealRole(state, seat) == DealRole::Rearhand && risk > 0) {
    --risk;
    // An exposed singleton above the 9 keeps the open games' risk.
    bool highSingleton = false;
    for (int suit = kDiamonds; suit <= kClubs; ++suit)
      if (countBits(ranksOf(suit)) == 1 && highestBit(ranksOf(suit)) > kNine) highSingleton = true;
    if (!highSingleton) --result.ouvertRisk;
  }
  result.risk = risk;
  return result;
}

}  // namespace skat
