/*
 * Checks the trump-order coding of cards, in which a higher rank beats a lower one and the jacks
 * join the trump suit, against their natural form. Single cards are converted both ways first,
 * then whole hands and the skat, where a flag in the state records the form a hand is in. The last
 * tests cover the lookups that must give natural cards and numbers whichever form is stored.
 */
#include "rules/trump_coding.h"

#include <gtest/gtest.h>

#include "support/hand_builder.h"

namespace skat {
namespace {

using test::card;
using test::handString;
using test::setHand;

TEST(TrumpCoding, CodesFollowTheTrumpOrderTable) {
  struct Case {
    const char* card;
    int trumpSuit;
    CardCode coded;
  };
  // Coded ranks put the ten between king and ace: queen 10, king 11, ten 12, ace 13, then the
  // jacks from 14 for diamonds to 17 for clubs. A coded jack gives up its own suit for the trump
  // suit, so DJ under hearts is {14, kHearts} and only the 14 still tells which jack it was. Side
  // suits are recoded too, as HK under clubs shows.
  const Case cases[] = {
      {"CJ", kHearts, {17, kHearts}},  {"DJ", kHearts, {14, kHearts}}, {"SJ", kGrandTrumps, {16, kGrandTrumps}},
      {"HQ", kHearts, {10, kHearts}},  {"HK", kClubs, {11, kHearts}},  {"ST", kClubs, {12, kSpades}},
      {"DA", kClubs, {13, kDiamonds}}, {"S9", kClubs, {9, kSpades}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toTrumpOrder(card(c.card), c.trumpSuit), c.coded) << c.card;
    EXPECT_EQ(fromTrumpOrder(c.coded), card(c.card)) << c.card;
  }
}

TEST(TrumpCoding, EncodeThenDecodeRestoresEveryHolder) {
  for (int trump = 1; trump <= kGrandTrumps; ++trump) {
    GameState state;
    setHand(state, 1, "CJ SJ HJ DJ CA CT CK CQ C9 C8");
    setHand(state, kSkatHolder, "H7 SA");
    state.handRank[6][kSkatHolder] = 99;  // a staging slot beyond the skat's two is left alone
    const std::string before = handString(state, 1);
    encodeTrumps(state, 1, trump);
    encodeTrumps(state, kSkatHolder, trump);
    EXPECT_TRUE(state.trumpCoded[1]);
    EXPECT_EQ(state.handRank[6][kSkatHolder], 99);
    encodeTrumps(state, 1, trump);  // already coded: no second rewrite
    decodeTrumps(state, 1, trump);
    decodeTrumps(state, kSkatHolder, trump);
    EXPECT_EQ(handString(state, 1), before) << "trump " << trump;
    EXPECT_EQ(handString(state, kSkatHolder), "H7 SA");
    decodeTrumps(state, 1, trump);  // not coded: a natural jack must not turn into a king
    EXPECT_EQ(handString(state, 1), before);
  }
}

TEST(TrumpCoding, TrumpSuitZeroLeavesTheHandAlone) {
  GameState state;
  setHand(state, 2, "CJ HA");
  encodeTrumps(state, 2, 0);
  EXPECT_FALSE(state.trumpCoded[2]);
  EXPECT_EQ(state.handRank[1][2], kJack);
}

TEST(TrumpCoding, CardNumbersDoNotDependOnTheCoding) {
  GameState state;
  setHand(state, 4, "CA D7 CJ DJ HT");
  EXPECT_EQ(cardNumberAt(state, 4, 1), 32);
  EXPECT_EQ(cardNumberAt(state, 4, 2), 1);
  const int before[] = {cardNumberAt(state, 4, 3), cardNumberAt(state, 4, 4), cardNumberAt(state, 4, 5)};
  test::declare(state, 1, kSpades, kKindSuit);
  EXPECT_EQ(cardNumberAt(state, 4, 1), 32);
  EXPECT_EQ(cardNumberAt(state, 4, 2), 1);
  EXPECT_EQ(cardNumberAt(state, 4, 3), before[0]);
  EXPECT_EQ(cardNumberAt(state, 4, 4), before[1]);
  EXPECT_EQ(cardNumberAt(state, 4, 5), before[2]);
  EXPECT_EQ(cardNumber(state, state.handRank[3][4], state.handSuit[3][4]), 29);  // club jack
  // All 32 numbers make the round trip, so no two cards can share one.
  for (int number = 1; number <= 32; ++number) {
    const CardCode c = cardOfNumber(number);
    EXPECT_EQ(naturalCardNumber(c.rank, c.suit), number);
  }
}

// Rank 12 means a queen in natural form and a ten in coded form, so the pair alone is ambiguous
// and the game in the state has to decide.
TEST(TrumpCoding, NaturalCardConvertsOnlyWhileATrumpGameIsInForce) {
  GameState state;
  EXPECT_EQ(naturalCard(state, 12, kHearts), (CardCode{12, kHearts}));  // no game: a queen
  state.trumpSuit = kHearts;
  state.gameFlags = kKindSuit;
  EXPECT_EQ(naturalCard(state, 12, kHearts), (CardCode{kTen, kHearts}));
  EXPECT_EQ(naturalCard(state, 15, kHearts), (CardCode{kJack, kHearts}));
  state.trumpSuit = 0;
  state.gameFlags = kKindNull;
  EXPECT_EQ(naturalCard(state, 12, kHearts), (CardCode{12, kHearts}));
}

TEST(TrumpCoding, NaturalCardAtReadsAHandCodedOnTrialDuringTheBidding) {
  GameState state;  // no game declared yet
  setHand(state, 3, "SJ HA");
  // No game is declared, so the game fields cannot reveal that this hand is coded. SJ is stored
  // here as {16, kDiamonds}, and the lookup must still give back the spade jack.
  encodeTrumps(state, 3, kDiamonds);
  EXPECT_EQ(naturalCardAt(state, 3, 1), card("SJ"));
  EXPECT_EQ(naturalCardAt(state, 3, 2), card("HA"));
}

}  // namespace
}  // namespace skat
