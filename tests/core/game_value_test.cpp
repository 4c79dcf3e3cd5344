/*
 * Checks the value of a game against results worked out by hand. A suit or Grand game is worth its
 * base value times the matadors plus one, with further levels for Hand, ouvert and announcements,
 * while Null games have fixed values. The tests build hand and skat in a fresh state, call
 * calcGameValue for them, and finally use the same values to decide whether a bid can be reached.
 */
#include "rules/game_value.h"

#include <gtest/gtest.h>

#include "support/hand_builder.h"

namespace skat {
namespace {

using test::setHand;

struct ValueCase {
  const char* name;
  const char* hand;
  const char* skat;
  int gameType;
  // False means a Hand game, which adds a level: clubs with 2 go from 12 * 3 = 36 to 12 * 4 = 48.
  bool skatTaken;
  // Says whether the skat's cards count towards the matadors. With CJ in the skat the same clubs
  // hand is with 11 and worth 144, or without 1 and worth 24.
  bool countSkat;
  // The run of top trumps held or missing, without a sign: Grand with 4 and Grand without 4 both
  // give 4.
  int matadors;
  int value;
};

TEST(GameValue, MatadorsLevelsAndValues) {
  const ValueCase cases[] = {
      {"clubs with 2", "CJ SJ CA C7 HA HT SA D7 D8 D9", "H7 H8", kClubs, true, true, 2, 36},
      {"clubs with 2, Hand", "CJ SJ CA C7 HA HT SA D7 D8 D9", "H7 H8", kClubs, false, false, 2, 48},
      {"Grand with 4", "CJ SJ HJ DJ CA HA SA DA CT HT", "D7 D8", kGameGrand, true, true, 4, 120},
      {"Grand without 4", "CA HA SA DA CT HT ST DT CK HK", "D7 D8", kGameGrand, true, true, 4, 120},
      {"hearts without 6", "HK H9 H8 H7 SA ST SK CA CT CK", "D7 D8", kHearts, true, true, 6, 70},
      {"spades without 1", "SJ HJ SA ST SK S9 HA HT D7 D8", "C7 C8", kSpades, true, true, 1, 22},
      {"diamonds with 11", "CJ SJ HJ DJ DA DT DK DQ D9 D8", "D7 H7", kDiamonds, true, true, 11, 108},
      {"skat jack counts", "SJ HJ DJ CA CT CK CQ C9 C8 C7", "CJ H7", kClubs, true, true, 11, 144},
      {"skat jack ignored", "SJ HJ DJ CA CT CK CQ C9 C8 C7", "CJ H7", kClubs, true, false, 1, 24},
  };
  for (const ValueCase& c : cases) {
    GameState state;
    setHand(state, 1, c.hand);
    setHand(state, kSkatHolder, c.skat);
    const GameValue v = calcGameValue(state, 1, c.skatTaken, c.gameType, c.countSkat, false, false, 0);
    EXPECT_EQ(v.matadors, c.matadors) << c.name;
    EXPECT_EQ(v.value, c.value) << c.name;
    const int base = baseValue(c.gameType);
    EXPECT_EQ(v.nextValue, v.value + base) << c.name;
    EXPECT_EQ(v.secondValue, v.value + 2 * base) << c.name;
  }
}

// The hand has ten trumps from the top and H7 in the skat is the eleventh, so one more level makes
// twelve.
TEST(GameValue, AllJacksAndAllTrumpsMakeTwelveLevels) {
  GameState state;
  setHand(state, 1, "CJ SJ HJ DJ HA HT HK HQ H9 H8");
  setHand(state, kSkatHolder, "H7 S7");
  const GameValue v = calcGameValue(state, 1, true, kHearts, true, false, false, 0);
  EXPECT_EQ(v.matadors, 11);
  EXPECT_EQ(v.value, 10 * 12);
}

TEST(GameValue, ReadsTheHandInEitherCoding) {
  GameState state;
  setHand(state, 1, "CJ SJ CA C7 HA HT SA D7 D8 D9");
  setHand(state, kSkatHolder, "H7 H8");
  test::declare(state, 1, kClubs, kKindSuit);
  EXPECT_EQ(calcGameValue(state, 1, true, kClubs, true, false, false, 0).value, 36);
}

// The hand alone is worth 36. One more level gives 48, two give 60, and the ouvert flag in the
// state counts even when both arguments are false.
TEST(GameValue, OuvertAndAnnouncementLevels) {
  GameState state;
  setHand(state, 1, "CJ SJ CA C7 HA HT SA D7 D8 D9");
  EXPECT_EQ(calcGameValue(state, 1, true, kClubs, true, true, false, 0).value, 48);
  EXPECT_EQ(calcGameValue(state, 1, true, kClubs, true, true, true, 0).value, 60);
  state.gameFlags = kKindSuit | kFlagOuvert;
  EXPECT_EQ(calcGameValue(state, 1, true, kClubs, true, false, false, 0).value, 48);
}

TEST(GameValue, OverbidValueIsTheLeastMultipleThatReachesTheBid) {
  GameState state;
  setHand(state, 1, "CJ HJ DA D7 HA HT SA S7 S8 C9");  // diamonds with 1
  setHand(state, kSkatHolder, "H7 H8");
  // Diamonds with 1 are worth 18, too little for a bid of 20, so the next multiple of 9 is 27. A
  // bid of 18 is met and gives 0; for 46, 45 falls short and 54 is the answer.
  const GameValue v = calcGameValue(state, 1, true, kDiamonds, true, false, false, 20);
  EXPECT_EQ(v.value, 18);
  EXPECT_EQ(v.overbidValue, 27);
  EXPECT_EQ(calcGameValue(state, 1, true, kDiamonds, true, false, false, 18).overbidValue, 0);
  EXPECT_EQ(calcGameValue(state, 1, true, kDiamonds, true, false, false, 46).overbidValue, 54);
}

TEST(GameValue, NullGamesHaveFixedValues) {
  GameState state;
  const int types[] = {kGameNull, kGameNullHand, kGameNullOuvert, kGameNullOuvertHand};
  const int values[] = {23, 35, 46, 59};
  for (int i = 0; i < 4; ++i) {
    state.ruleBits = 0;
    EXPECT_EQ(calcGameValue(state, 1, true, types[i], true, false, false, 0).value, values[i]);
    // The rule raises Null Ouvert Hand from 59 to 69 and leaves the other three alone. The second
    // bit is set as well to show that it changes nothing here.
    state.ruleBits = kRuleNullOuvertHand69 | kRuleSpitzeAllowed;
    EXPECT_EQ(calcGameValue(state, 1, true, types[i], true, false, false, 0).value, i == 3 ? 69 : values[i]);
  }
  EXPECT_EQ(calcGameValue(state, 1, true, kGameNone, true, false, false, 0).value, 0);
}

TEST(GameValue, CanReachBid) {
  GameState state;
  setHand(state, 1, "CJ SJ CA C7 HA HT SA D7 D8 D9");  // clubs with 2: 36
  state.bidValue = 36;
  EXPECT_TRUE(canReachBid(state, 1, kClubs, true));
  state.bidValue = 40;
  EXPECT_FALSE(canReachBid(state, 1, kClubs, true));
  // Without taking the skat the Hand level lifts 36 to 48, which covers the bid of 40. Null with
  // 23 misses it and Null Ouvert with 46 reaches it.
  EXPECT_TRUE(canReachBid(state, 1, kClubs, false));
  EXPECT_FALSE(canReachBid(state, 1, kGameNull, true));
  EXPECT_TRUE(canReachBid(state, 1, kGameNullOuvert, true));
}

}  // namespace
}  // namespace skat
