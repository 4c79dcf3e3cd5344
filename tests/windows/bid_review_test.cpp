#include "table/bid_review.h"

#include <gtest/gtest.h>

namespace skat::table {
namespace {

GameState withTexts() {
  GameState s;
  for (int language = 0; language < kLanguages; ++language) {
    s.textTable.set(language, 53, "bids ");
    s.textTable.set(language, 55, "Pass");
    s.textTable.set(language, 56, "holds ");
  }
  return s;
}

// Three players: middlehand 1 bids to forehand 4 and passes in round 3;
// rearhand 3 then bids to forehand and passes in round 5.
TEST(BidReview, ThreePlayerBidding) {
  GameState s = withTexts();
  s.playerCount = 3;
  s.sitOutSeat = 2;
  s.middlehandSeat = 1;
  s.sayerSeat = 3;
  s.bidHistory[1][1] = 18;
  s.bidHistory[1][4] = 18 + kBidSaidYes;
  s.bidHistory[2][1] = 20;
  s.bidHistory[2][4] = 20 + kBidSaidYes;
  s.bidHistory[3][1] = kBidPassed;
  s.bidHistory[4][3] = 22;
  s.bidHistory[4][4] = 22 + kBidSaidYes;
  s.bidHistory[5][3] = kBidPassed;
  s.firstPassRound = 3;
  s.bidRound = 5;
  const auto texts = bidReviewTexts(s);
  EXPECT_EQ(texts[1], "bids 18\nPass\n------------");
  EXPECT_EQ(texts[2], "");  // no panel for the seat that sits out
  EXPECT_EQ(texts[3], ".\n.\n------------\nbids 22\nPass");
  EXPECT_EQ(texts[4], "holds 18\nholds 20\n------------\nholds 22");
}

// A long bidding shows round 1, the first pass and the round after it, and
// the end; the last-but-one round only where the last says too little.
TEST(BidReview, LongBiddingLeavesOutTheMiddle) {
  GameState s = withTexts();
  s.playerCount = 4;
  s.sitOutSeat = 1;
  s.middlehandSeat = 3;             // forehand 2, rearhand 4
  s.bidHistory[1][3] = kBidPassed;  // middlehand passes at once
  s.firstPassRound = 1;
  const int bids[] = {18, 20, 22, 23, 24, 27, 30};
  for (int i = 0; i < 7; ++i) {
    s.bidHistory[i + 2][4] = bids[i];
    s.bidHistory[i + 2][2] = bids[i] + kBidSaidYes;
  }
  s.bidHistory[9][4] = 33;
  s.bidHistory[9][2] = kBidPassed;
  s.sayerSeat = 4;
  s.bidRound = 9;
  const auto texts = bidReviewTexts(s);
  EXPECT_EQ(texts[1], "");
  EXPECT_EQ(texts[3], "Pass\n------------");
  // Rear bid in the last round: round 8 is left out.
  EXPECT_EQ(texts[4], ".\n------------\nbids 18\nbids 33");
  // Forehand passed in the last round as the answering seat: round 8 left out too.
  EXPECT_EQ(texts[2], ".\n------------\nholds 18\nPass");
}

TEST(BidReview, BeforeAnyPass) {
  GameState s = withTexts();
  s.playerCount = 3;
  s.sitOutSeat = 2;
  s.middlehandSeat = 1;
  s.bidHistory[1][1] = 18;
  s.bidRound = 1;
  const auto texts = bidReviewTexts(s);
  EXPECT_EQ(texts[1], "bids 18");
  EXPECT_EQ(texts[3], ".");
  EXPECT_EQ(texts[4], ".");
}

}  // namespace
}  // namespace skat::table
