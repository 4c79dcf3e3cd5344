#include "driver/bidding.h"

#include <gtest/gtest.h>

#include "players/bid_list.h"
#include "support/driver_harness.h"

namespace skat {
namespace {

using test::DriverHarness;

// Three players: seats 1 and 3 hold nothing worth a bid, the human everything.
const char* const kWeak1 = "DK DQ D9 HK HQ H8 SK SQ S8 CK";
const char* const kWeak3 = "DT D8 HT H9 ST S9 CQ C9 C8 C7";
const char* const kStrong = "CJ SJ HJ DJ CA CT HA SA DA H7";  // bids 70 and more
const char* const kSkat = "D7 S7";

TEST(SayerOffer, NextBidOneStepOnAndJumps) {
  struct Case {
    int bidValue;
    int limit;
    int hearerLimit;
    int offer;
  };
  const Case cases[] = {
      {16, 19, 0, 18},                     // a limit of 19 bids 18 ...
      {18, 19, 0, 0},                      // ... but never 20
      {22, 23, 0, 23},                     // one step on: 23, not 24
      {22, 22, 0, 0},   {18, 40, 40, 22},  // both limits 8 or more above 20: jump to 22
      {18, 40, 27, 20},                    // the hearer's limit is too close: no jump
      {18, 27, 40, 20},                    // the sayer's own limit is too close
      {16, 30, 30, 20},                    // from the start: 18 becomes 20
      {18, 28, 28, 22},                    // both limits exactly 8 above 20: jump
      {18, 27, 28, 20},                    // own limit 7 above: no jump
      {18, 28, 27, 20},                    // the hearer's limit 7 above: no jump
  };
  for (const Case& c : cases) {
    GameState state;
    state.bidValue = c.bidValue;
    EXPECT_EQ(sayerOffer(state, c.limit, c.hearerLimit), c.offer)
        << "bid " << c.bidValue << ", limit " << c.limit << ", hearer " << c.hearerLimit;
  }
}

TEST(Bidding, ForehandsLastChanceThenThrownIn) {
  DriverHarness h;
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);  // middlehand 1, forehand the human
  h.bids.push_back(test::passBid());
  h.playDealInPlace();
  EXPECT_TRUE(h.state.forehandLastChance);
  EXPECT_FALSE(h.table.lastPanel.acceptRowVisible);
  EXPECT_TRUE(h.table.lastPanel.humanIsSayer);
  ASSERT_FALSE(h.table.scrollMessages.empty());
  EXPECT_EQ(h.table.scrollMessages.back(), h.state.text(43));
  EXPECT_EQ(h.state.bidValue, 0);
  EXPECT_TRUE(h.logged("label 4: " + h.state.text(51)));
}

TEST(Bidding, ForehandOpensAloneAndWins) {
  DriverHarness h;
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  h.bids.push_back(test::offer(18));
  h.table.onMessageBox = [](const std::string&, const std::string&, GameDialogs::Buttons) {
    return GameDialogs::Answer::No;  // play Hand
  };
  ASSERT_TRUE(h.playDealInPlace());
  EXPECT_EQ(h.state.declarerSeat, kHumanSeat);
  EXPECT_EQ(h.state.bidValue, 18);
  EXPECT_NE(h.state.gameFlags & kFlagHand, 0);
  EXPECT_EQ(h.state.tricksWon[1] + h.state.tricksWon[3] + h.state.tricksWon[4], 10);
}

TEST(Bidding, HumansIllegalOffersAreRefused) {
  DriverHarness h;
  // The human says (middlehand 4) to seat 3, who holds a strong hand.
  h.setDeal(4, kWeak1, "", kStrong, kWeak3, kSkat);
  h.bids.push_back(test::offer(18));   // seat 3 holds
  h.bids.push_back(test::offer(18));   // not above the bid: text 46
  h.bids.push_back(test::offer(121));  // above 120: text 47
  h.bids.push_back(test::offer(19));   // no such bid: text 48 and "20?"
  h.bids.push_back(test::passBid());
  const GameState& s = h.state;
  h.playDealInPlace();
  EXPECT_TRUE(h.logged("label 4: " + s.text(46)));
  EXPECT_TRUE(h.logged("label 4: " + s.text(47)));
  EXPECT_TRUE(h.logged("bubble 4: " + s.text(48) + "20?"));
  EXPECT_EQ(s.declarerSeat, 3);
  EXPECT_EQ(s.bidValue, 18);
  // Round 1: 18 and seat 3's yes; the refused offers leave no bid behind.
  EXPECT_EQ(s.bidHistory[1][4], 18);
  EXPECT_EQ(s.bidHistory[1][3], 18 + kBidSaidYes);
}

TEST(Bidding, AcceptUpToLimitAsHearer) {
  DriverHarness h;
  // Middlehand 1 (strong) says to the human (forehand), who sets a limit of 30.
  h.setDeal(1, kStrong, "", kWeak3, kWeak1, kSkat);
  h.bids.push_back([](GameState& s) { s.acceptUpToLimit = 30; });
  h.bids.push_back(test::passBid());
  h.playDealInPlace();
  const GameState& s = h.state;
  int highestYes = 0;
  for (int round = 1; round <= kMaxBidRounds; ++round)
    if (s.bidHistory[round][4] > kBidSaidYes) highestYes = s.bidHistory[round][4] - kBidSaidYes;
  EXPECT_EQ(highestYes, 30);  // yes up to and including 30, then the panel again
  EXPECT_TRUE(h.loggedPrefix("label 4: " + s.text(74)));
  EXPECT_EQ(s.declarerSeat, 1);
}

TEST(Bidding, AcceptUpToLimitAsSayer) {
  DriverHarness h;
  // The human says (middlehand 4) to seat 3 (strong) with a limit of 30.
  h.setDeal(4, kWeak1, "", kStrong, kWeak3, kSkat);
  h.bids.push_back([](GameState& s) { s.acceptUpToLimit = 30; });
  h.bids.push_back(test::passBid());
  h.playDealInPlace();
  const GameState& s = h.state;
  int highestBid = 0;
  for (int round = 1; round <= kMaxBidRounds; ++round)
    if (s.bidHistory[round][4] > 0 && s.bidHistory[round][4] < kBidPassed) highestBid = s.bidHistory[round][4];
  EXPECT_EQ(highestBid, 30);  // the program offered for the human while the bid was below 30
  EXPECT_EQ(s.declarerSeat, 3);
}

TEST(Bidding, MainMenuVisitRunsTheSameBiddingAgain) {
  DriverHarness h;
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  h.bids.push_back([](GameState& s) { s.mainMenuRequested = true; });
  h.bids.push_back(test::passBid());
  const auto hand = h.state.handRank;
  h.playDealInPlace();
  EXPECT_TRUE(h.logged("main menu"));
  ASSERT_GE(h.table.scrollMessages.size(), 2u);
  EXPECT_EQ(h.table.scrollMessages[0], h.state.text(28));
  EXPECT_EQ(h.table.scrollMessages[1], h.state.text(43));  // the same cards bid again, and thrown in
  EXPECT_EQ(h.state.handRank, hand);
}

TEST(Bidding, TalkBubblesCanBeSwitchedOff) {
  DriverHarness h;
  h.state.talkBubblesOff = 1;
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  h.bids.push_back(test::passBid());
  h.playDealInPlace();
  EXPECT_FALSE(h.loggedPrefix("bubble"));
}

}  // namespace
}  // namespace skat
