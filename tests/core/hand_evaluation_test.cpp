#include "players/hand_evaluation.h"

#include <gtest/gtest.h>

#include "players/grand_score.h"
#include "players/side_suit_score.h"
#include "players/suit_game_score.h"
#include "players/trial_coding.h"
#include "rules/higher_cards.h"
#include "rules/trump_coding.h"
#include "support/hand_builder.h"

namespace skat {
namespace {

using test::handString;
using test::setHand;

// Three players; seat 1 is forehand, seat 3 middlehand, seat 4 rearhand.
GameState threePlayers() {
  GameState state;
  state.playerCount = 3;
  state.sitOutSeat = 2;
  state.middlehandSeat = 3;
  state.bidThreshold = 36;
  return state;
}

TEST(JackBonus, ByJacksTrumpsAndStyle) {
  struct Case {
    int jacks, trumps;
    bool aceOrTen, diamondJack;
    int style, bonus;
  };
  const Case cases[] = {
      {4, 4, true, true, 1, 51},  {4, 5, false, true, 1, 42}, {4, 4, false, true, 1, 35},  {4, 4, false, true, 0, 0},
      {3, 6, false, true, 1, 46}, {3, 5, true, true, 1, 24},  {3, 6, true, false, 1, 24},  {3, 5, false, true, 2, 16},
      {3, 5, false, true, 0, 0},  {3, 4, false, false, 2, 0}, {2, 5, false, false, 1, 22}, {2, 4, true, true, 2, 0},
      {1, 8, true, false, 2, 0},  {0, 9, true, false, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(jackBonus(c.jacks, c.trumps, c.aceOrTen, c.diamondJack, c.style), c.bonus)
        << c.jacks << " jacks, " << c.trumps << " trumps, style " << c.style;
}

TEST(TrumpTotal, LongTrumpsAndTheClubJackOnTop) {
  EXPECT_EQ(trumpTotal(46, 6, true), 66);  // six trumps under the club jack: 20 once
  EXPECT_EQ(trumpTotal(46, 6, false), 46);
  EXPECT_EQ(trumpTotal(46, 7, true), 126);  // seven: 40, twice
  EXPECT_EQ(trumpTotal(22, 7, false), 62);
  EXPECT_EQ(trumpTotal(0, 6, false), 0);  // no jacks, six trumps: no game
  EXPECT_EQ(trumpTotal(0, 7, false), 40);
}

TEST(SuitGameScore, CountsTheTrumpsOfHandAndSkat) {
  GameState state = threePlayers();
  setHand(state, 1, "CJ HJ DJ HA H9 H8 S7 S8 D7 D8");
  setHand(state, kSkatHolder, "H7 C7");
  EXPECT_EQ(suitGameScore(state, 1, kHearts, false).total, 66);
  EXPECT_EQ(suitGameScore(state, 1, kHearts, true).total, 46 + 40 + 40);
  // The trial coding is gone afterwards.
  EXPECT_FALSE(state.trumpCoded[1]);
  EXPECT_FALSE(state.trumpCoded[kSkatHolder]);
  EXPECT_EQ(handString(state, 1), "CJ HJ DJ HA H9 H8 S7 S8 D7 D8");
}

TEST(GrandBaseScore, WeakGrandsScoreNothing) {
  struct Case {
    const char* name;
    int m, jacks;
    GrandTally tally;
    bool forehand;
    int score;
  };
  const int sum = 50;
  const Case cases[] = {
      {"all four jacks", 4, 4, {}, false, sum + 64},
      {"three from the top", 3, 3, {}, true, sum + 55},
      {"club and spade jack, one strong suit", 2, 2, {1, 4, 1, 0}, true, 0},
      {"the same away from forehand", 2, 2, {1, 4, 1, 0}, false, -10},
      {"club and spade jack, two strong suits", 2, 2, {2, 2, 2, 2}, true, sum + 46},
      {"club, spade and diamond jack", 2, 3, {}, false, sum + 55},
      {"club jack and one more, two strong", 1, 2, {2, 4, 2, 0}, true, 0},
      {"club jack and one more, three strong", 1, 2, {3, 4, 3, 0}, false, sum + 30},
      {"club jack alone, two stopped", 1, 1, {3, 2, 2, 2}, true, 0},
      {"club jack alone, three stopped", 1, 1, {3, 3, 2, 1}, true, sum + 29},
      {"three jacks without the club jack, one strong", 0, 3, {1, 4, 1, 0}, true, 0},
      {"two jacks without the club jack, no shape", 0, 2, {3, 3, 2, 1}, true, 0},
      {"the same away from forehand", 0, 2, {3, 3, 2, 1}, false, -10},
      {"two jacks, strong and shaped", 0, 2, {3, 4, 2, 0}, true, sum + 27},
      {"one jack away from forehand", 0, 1, {4, 4, 4, 0}, false, 0},
      {"no jack, three strong", 0, 0, {3, 4, 3, 0}, true, 0},
      {"no jack, four strong", 0, 0, {4, 4, 2, 0}, true, sum + 25},
  };
  for (const Case& c : cases) EXPECT_EQ(grandBaseScore(c.m, c.jacks, c.tally, sum, c.forehand), c.score) << c.name;
}

TEST(GrandPositionPenalty, LighterWhenLostGamesCostOnce) {
  EXPECT_EQ(grandPositionPenalty(true, 1, 1), -10);
  EXPECT_EQ(grandPositionPenalty(false, 1, 2), -20);
  EXPECT_EQ(grandPositionPenalty(true, 0, 1), -7);
  EXPECT_EQ(grandPositionPenalty(false, 0, 2), -15);
  EXPECT_EQ(grandPositionPenalty(false, 0, 0), -20);
}

TEST(EvaluateHand, ChoosesTheGame) {
  struct Case {
    const char* hand;
    int handGame;
    int handScore;
  };
  const Case cases[] = {
      // Clubs with 2 and six trumps: 22 + 20, nothing from the side suits, forehand 2.
      {"CJ SJ CA C9 C8 C7 HK S8 D7 D8", kClubs, 44},
      // Four jacks and three aces with tens: Grand.
      {"CJ SJ HJ DJ HA HT SA ST DA DT", kGameGrand, 198},
      // Six hearts without a jack: no suit game at all.
      {"HA HT HK H9 H8 H7 SA ST DA C7", 0, 0},
      // Low cards everywhere: Null Ouvert Hand.
      {"D7 D8 D9 H7 H8 H9 S7 S8 C7 C8", kGameNullOuvertHand, 70},
  };
  for (const Case& c : cases) {
    GameState state = threePlayers();
    setHand(state, 1, c.hand);
    const HandEvaluation e = evaluateHand(state, 1, false);
    EXPECT_EQ(e.handGame, c.handGame) << c.hand;
    EXPECT_EQ(e.handScore, c.handScore) << c.hand;
  }
}

TEST(EvaluateHand, PositionBonusForForehandAndRearhand) {
  const char* hand = "CJ SJ CA CT C9 C8 HA SA D7 D8";
  int scores[5] = {};
  for (int seat : {1, 3, 4}) {
    GameState state = threePlayers();
    setHand(state, seat, hand);
    scores[seat] = evaluateHand(state, seat, false).handScore;
  }
  EXPECT_EQ(scores[1], 76);  // forehand
  EXPECT_EQ(scores[3], 74);  // middlehand
  EXPECT_EQ(scores[4], 75);  // rearhand
}

TEST(EvaluateHand, AllJacksAndTheTrumpAceScoreAtLeast51InEverySuit) {
  GameState state = threePlayers();
  setHand(state, 1, "CJ SJ HJ DJ CA DA HA SA D7 H7");
  for (int suit = kDiamonds; suit <= kClubs; ++suit) EXPECT_GE(suitGameScore(state, 1, suit, false).total, 51);
}

TEST(EvaluateHand, WithTheSkatOnlyGamesThatReachTheBidCount) {
  GameState state = threePlayers();
  state.declarerSeat = 1;
  setHand(state, 1, "CJ SJ CA C9 C8 C7 HK S8 D7 D8");
  setHand(state, kSkatHolder, "H7 S7");
  state.bidValue = 24;  // clubs with 2 is 36: fine
  EXPECT_EQ(evaluateHand(state, 1, true).skatGame, kClubs);

  state.bidValue = 40;  // now clubs falls short and is kept as the lost game
  const HandEvaluation e = evaluateHand(state, 1, true);
  EXPECT_NE(e.skatGame, kClubs);
  EXPECT_EQ(e.lostGame, kClubs);
  EXPECT_GT(e.lostScore, 0);

  // Without the skat every game counts, whatever the bid.
  const HandEvaluation bidding = evaluateHand(state, 1, false);
  EXPECT_EQ(bidding.handGame, kClubs);
  EXPECT_EQ(bidding.lostGame, 0);
}

TEST(EvaluateHand, LeavesHandAndSkatInNaturalCoding) {
  GameState state = threePlayers();
  setHand(state, 1, "CJ SJ HJ DJ HA HT SA ST DA DT");
  setHand(state, kSkatHolder, "C7 HQ");
  encodeTrumps(state, 1, kHearts);  // even a hand that comes in coded
  encodeTrumps(state, kSkatHolder, kHearts);
  state.declarerSeat = 1;
  for (bool withSkat : {false, true}) {
    evaluateHand(state, 1, withSkat);
    EXPECT_FALSE(state.trumpCoded[1]);
    EXPECT_FALSE(state.trumpCoded[kSkatHolder]);
    EXPECT_EQ(handString(state, 1), "CJ SJ HJ DJ HA HT SA ST DA DT");
    EXPECT_EQ(handString(state, kSkatHolder), "C7 HQ");
  }
}

// The side-suit scores, worked out from the natural cards, are those of the
// hand coded for Grand suit by suit; for a declarer who has seen the skat
// the skat also counts as seen when it does not count with the hand, as it
// lies (here coded for hearts, which makes its jack a heart).
TEST(SideSuitScores, AsTheHandCodedForGrand) {
  GameState state = threePlayers();
  setHand(state, 1, "CJ DJ HA HT HK SQ S9 S8 DA D7");
  setHand(state, kSkatHolder, "ST SJ");
  encodeTrumps(state, kSkatHolder, kHearts);
  state.declarerSeat = 1;
  for (bool withSkat : {false, true}) {
    const SideSuitScores scores = sideSuitScores(state, 1, withSkat);
    EXPECT_EQ(scores.natural, naturalCardBits(state, 1, withSkat));
    GameState coded = state;
    recode(coded, 1, kGrandTrumps);
    if (withSkat) recode(coded, kSkatHolder, kGrandTrumps);
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
      const SideSuitScore expected = sideSuitScore(coded, 1, suit, withSkat);
      const SideSuitScore& score = scores.suit[static_cast<std::size_t>(suit)];
      EXPECT_EQ(score.sum, expected.sum) << suit;
      EXPECT_EQ(score.extra, expected.extra) << suit;
      EXPECT_EQ(score.sureTricks, expected.sureTricks) << suit;
      EXPECT_EQ(score.kingFlag, expected.kingFlag) << suit;
      EXPECT_EQ(score.tenKingQueen, expected.tenKingQueen) << suit;
      EXPECT_EQ(scores.ownSureTricks[static_cast<std::size_t>(suit)], sureTricks(coded, 1, suit)) << suit;
    }
  }
  // The hand and the skat are left as they were.
  EXPECT_EQ(handString(state, 1), "CJ DJ HA HT HK SQ S9 S8 DA D7");
  EXPECT_FALSE(state.trumpCoded[1]);
  EXPECT_TRUE(state.trumpCoded[kSkatHolder]);
}

}  // namespace
}  // namespace skat
