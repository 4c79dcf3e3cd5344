#include "search/deal_sampler.h"

#include <gtest/gtest.h>

#include "card_text.h"

namespace skat {
namespace {

// A defender after three tricks: its own seven cards known, nine cards
// played, the partner out of spades, the declarer out of hearts; the skat
// unseen. Every deal fills each hand to its size from the unseen cards and
// keeps out of the suits a seat has shown it lacks.
TEST(DealSampler, DealsFitWhatTheSeatKnows) {
  const SearchGame game(SearchKind::Suit, 4);  // clubs
  SeatKnowledge k;
  k.known[1] = test::cardsFromText(game, "CJ DA DT D9 HA H7 S8");
  k.handCount = {7, 7, 7};
  k.declarer = 0;
  const CardMask played = test::cardsFromText(game, "SJ HJ C7 SA ST S7 HK HQ D7");
  k.unknown = ~played & ~k.known[1];
  const int spades = game.group(game.bitOf(test::cardFromText("S9")));
  const int hearts = game.group(game.bitOf(test::cardFromText("H9")));
  k.voids[2] = 1u << spades;
  k.voids[0] = 1u << hearts;
  SplitMix64 random(99);
  for (int i = 0; i < 200; ++i) {
    const auto deal = sampleDeal(game, k, random);
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->hands[1], k.known[1]);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(std::popcount(deal->hands[static_cast<std::size_t>(p)]), 7);
    EXPECT_EQ(std::popcount(deal->skat), 2);
    EXPECT_EQ(deal->hands[0] | deal->hands[1] | deal->hands[2] | deal->skat | played, ~CardMask{0});
    EXPECT_EQ(deal->hands[2] & game.groupMask(spades), 0u);
    EXPECT_EQ(deal->hands[0] & game.groupMask(hearts), 0u);
  }
}

// The same seed deals the same cards.
TEST(DealSampler, SameSeedSameDeals) {
  const SearchGame game(SearchKind::Grand, 0);
  SeatKnowledge k;
  k.known[0] = test::cardsFromText(game, "CJ SJ HA HT HK SA ST S9 D7 D8");
  k.handCount = {10, 10, 10};
  k.unknown = ~k.known[0];
  SplitMix64 a(5);
  SplitMix64 b(5);
  for (int i = 0; i < 20; ++i) {
    const auto x = sampleDeal(game, k, a);
    const auto y = sampleDeal(game, k, b);
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->hands, y->hands);
    EXPECT_EQ(x->skat, y->skat);
  }
}

}  // namespace
}  // namespace skat
