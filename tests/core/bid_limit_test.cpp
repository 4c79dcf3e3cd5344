#include "players/bid_limit.h"

#include <gtest/gtest.h>

#include "support/hand_builder.h"

namespace skat {
namespace {

using test::setHand;

GameState forehandSeat1(int bidStyle) {
  GameState state;
  state.playerCount = 3;
  state.sitOutSeat = 2;
  state.middlehandSeat = 3;
  state.bidStyle = bidStyle;
  state.bidThreshold = 38 - 2 * bidStyle;
  return state;
}

TEST(ComputerBidLimit, LimitAndPlan) {
  struct Case {
    const char* name;
    const char* hand;
    int style;
    int limit;
    int game;
    bool hand_;
  };
  const Case cases[] = {
      {"nothing to play: pass", "DA HK SQ CA D9 HT S9 C8 DQ H8", 1, 0, 0, false},
      // Clubs with 2, skat score 47: bid up to 36 with the skat.
      {"clubs with the skat", "CJ SJ CA C9 C8 C7 HK S8 D7 D8", 1, 36, kClubs, false},
      // Clubs with 1: skat score 43, limit 24.
      {"clubs with 1", "CJ HJ CT C9 C8 HA S8 S7 D7 DK", 1, 24, kClubs, false},
      // Hand score 80 is above 36 + 20: hearts without 1, played Hand: 3 x 10.
      {"hearts Hand", "SJ DJ HA HT H9 H8 H7 SA D7 C8", 1, 30, kHearts, true},
      // Four jacks and the side aces with their tens: Grand Hand with 4.
      {"Grand Hand", "CJ SJ HJ DJ HA HT SA ST DA DT", 1, 144, kGameGrand, true},
      // Null Ouvert is better played with the skat; Null Ouvert Hand is a Hand game.
      {"Null Ouvert", "D7 D8 H7 H8 S7 S8 C9 DK HQ SQ", 1, 46, kGameNullOuvert, false},
      {"Null Ouvert Hand", "D7 D8 D9 H7 H8 H9 S7 S8 C7 C8", 1, 59, kGameNullOuvertHand, true},
  };
  for (const Case& c : cases) {
    GameState state = forehandSeat1(c.style);
    setHand(state, 1, c.hand);
    const BidLimit limit = computerBidLimit(state, 1);
    EXPECT_EQ(limit.limit, c.limit) << c.name;
    EXPECT_EQ(limit.plannedGame, c.game) << c.name;
    EXPECT_EQ(limit.planHand, c.hand_) << c.name;
  }
}

TEST(ComputerBidLimit, OnlyACowboyBidsAWeakHand) {
  // Clubs with 1 and K 8 7 of hearts: skat score 35 in forehand, below the
  // thresholds 38 and 36 but not below 34.
  const char* hand = "CJ HJ CT C9 C8 HK H8 H7 S7 D7";
  const int limits[] = {0, 0, 24};
  for (int style = 0; style <= 2; ++style) {
    GameState state = forehandSeat1(style);
    setHand(state, 1, hand);
    EXPECT_EQ(computerBidLimit(state, 1).limit, limits[style]) << "style " << style;
  }
}

TEST(ComputerBidLimit, KeepsTheEvaluationScore) {
  GameState state = forehandSeat1(1);
  setHand(state, 1, "CJ SJ CA C9 C8 C7 HK S8 D7 D8");
  state.evaluationScore = -1;
  computerBidLimit(state, 1);
  EXPECT_EQ(state.evaluationScore, 47);  // the larger of hand 44 and skat 47
}

TEST(RecordBidPlan, WritesThePlanAndMarksNullOuvert) {
  GameState state = forehandSeat1(1);
  setHand(state, 1, "D7 D8 D9 H7 H8 H9 S7 S8 C7 C8");
  const BidLimit limit = computerBidLimit(state, 1);
  recordBidPlan(state, 1, limit);
  const BidPlan& plan = state.bidPlan[1];
  EXPECT_EQ(plan.plannedGame, kGameNullOuvertHand);
  EXPECT_TRUE(plan.planHand);
  EXPECT_TRUE(plan.planOuvert);
  EXPECT_EQ(plan.planLimit, 59);
  EXPECT_EQ(plan.planScore, 70);
  EXPECT_EQ(plan.planAnnounce, 0);
}

}  // namespace
}  // namespace skat
