#include "players/null_risk.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "players/deal_role.h"
#include "players/null_danger.h"
#include "rules/played_cards.h"

namespace skat {

namespace {

[[maybe_unused]] bool equalDanger(const NullDanger& a, const NullDanger& b) {
  return a.danger == b.danger && a.length == b.length && a.safeLow == b.safeLow;
}

// The top dangers of a profile are those of the walks with each of the three
// highest cards as the focus (for the debug checks).
[[maybe_unused]] bool topDangersAgree(const NullSuitCards& cards, const std::array<int, 3>& top) {
  std::uint32_t ranks = cards.held;
  for (std::size_t place = 0; place < top.size(); ++place) {
    const int danger = ranks == 0 ? 0 : nullSuitDanger(cards, highestBit(ranks)).danger;
    if (danger != top[place]) return false;
    if (ranks != 0) ranks &= ~(1u << highestBit(ranks));
  }
  return true;
}

}  // namespace

NullRisk nullRisk(const GameState& state, int seat) {
  NullRisk result;
  // [suit 1..4]: the cards every walk of the suit reads.
  const std::array<NullSuitCards, 5> cards = nullSuitCardsOfAllSuits(state, seat, false);
  auto ranksOf = [&](int suit) { return cards[static_cast<std::size_t>(suit)].held; };
  // [suit 1..4]: every walk below, from one walk of the suit.
  std::array<NullSuitProfile, 5> profiles{};
  for (int suit = kDiamonds; suit <= kClubs; ++suit)
    profiles[static_cast<std::size_t>(suit)] = nullSuitProfile(cards[static_cast<std::size_t>(suit)]);

  int risk = 0;
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    const NullSuitProfile& profile = profiles[static_cast<std::size_t>(suit)];
    const NullDanger d = profile.plain;
    assert(equalDanger(d, nullSuitDanger(cards[static_cast<std::size_t>(suit)], kDangerPlain)));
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
      const NullDanger jack = profile.jack;
      assert(equalDanger(jack, nullSuitDanger(cards[static_cast<std::size_t>(suit)], kJack)));
      if (jack.danger == 2 && jack.length > 3) risk += 1;
    }
  }
  result.ouvertRisk = risk;

  // Steps in danger between the top cards of each suit: x from the highest to
  // the second highest, y from the second to the third.
  std::array<int, 4> xs{};
  std::array<int, 4> ys{};
  for (int suit = kDiamonds; suit <= kClubs; ++suit) {
    // The dangers of the suit's three highest cards, from the highest down.
    const std::array<int, 3>& top = profiles[static_cast<std::size_t>(suit)].topDanger;
    assert(topDangersAgree(cards[static_cast<std::size_t>(suit)], top));
    const int length = countBits(ranksOf(suit));
    int x = 0;
    int y = 0;
    if (length == 1) {
      x = top[0] > 0 ? top[0] - 1 : 0;
    } else if (length >= 2) {
      const int third = length >= 3 ? top[2] : 0;
      x = top[0] - top[1];
      y = top[1] - third;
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
