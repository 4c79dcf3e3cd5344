// The review of the human's play read from a hand the driver played to its
// end: the tricks, the hands at the first card and the skat laid away come
// out of the end state as they were played.
#include <gtest/gtest.h>

#include "search/play_review.h"
#include "support/driver_harness.h"

namespace skat {
namespace {

using test::DriverHarness;

TEST(PlayReviewOfADrivenHand, ReadsTheHandAtItsEnd) {
  DriverHarness h;
  h.setDeal(1, "DK DQ D9 HK HQ H8 SK SQ S8 H7", "", "DT D8 HT H9 ST S9 CQ C9 C8 C7", "CJ SJ HJ DJ CA CT CK HA SA DA",
            "D7 S7");
  h.bids.push_back(test::offer(18));
  h.discards.push_back(test::click("S7"));
  h.discards.push_back(test::click("DA"));
  h.declaration = [](GameState& s) {
    s.trumpSuit = kGrandTrumps;
    s.gameFlags = (s.gameFlags & kFlagHand) | kKindGrand;
  };
  PlayedHand hand;
  h.table.onHumanTurn = [&h, &hand, inner = h.table.onHumanTurn](HumanTurn turn) {
    if (turn == HumanTurn::EndOfHand) hand = playedHandOf(h.state);
    inner(turn);
  };
  ASSERT_TRUE(h.playDealInPlace());
  ASSERT_EQ(hand.cards.size(), 30u);
  EXPECT_EQ(hand.declarerSeat, kHumanSeat);
  EXPECT_EQ(hand.trumpSuit, kGrandTrumps);
  EXPECT_EQ(hand.highestBid[kHumanSeat], 18);
  // Each seat played its ten cards; the human's are the twelve less the two laid away.
  CardMask all = 0;
  for (int seat : {1, 3, 4}) {
    EXPECT_EQ(std::popcount(hand.startHands[static_cast<std::size_t>(seat)]), 10) << seat;
    all |= hand.startHands[static_cast<std::size_t>(seat)];
  }
  constexpr CardMask kLaidAway = CardMask{1} << 7 | CardMask{1} << 16;  // DA and S7
  EXPECT_EQ(~all, kLaidAway);
  EXPECT_EQ(hand.startHands[kHumanSeat] & kLaidAway, 0u);

  const PlayReview review = reviewPlay(hand, kHumanSeat);
  EXPECT_TRUE(review.seatDeclarer);
  ASSERT_EQ(review.cards.size(), 10u);
  EXPECT_TRUE(review.startWins);
  EXPECT_TRUE(review.bidding.declared);
  EXPECT_GT(review.bidding.expertLimit, 0);  // four jacks and four aces
}

}  // namespace
}  // namespace skat
