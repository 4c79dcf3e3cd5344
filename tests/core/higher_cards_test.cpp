#include "rules/higher_cards.h"

#include <gtest/gtest.h>

#include "support/hand_builder.h"

namespace skat {
namespace {

// Three players (seat 2 sits out), seat 1 declares with the skat taken.
class HigherCards : public ::testing::Test {
 protected:
  void SetUp() override { test::dealCountingExample(state); }
  void play(int trick, int seat, int slot) { test::playFromSlot(state, trick, seat, slot); }
  GameState state;
};

TEST_F(HigherCards, ClubJackIsTheTopTrump) {
  test::declare(state, 1, kSpades, kKindSuit);
  EXPECT_EQ(higherCardsOut(state, 1, 17, kSpades), 0);
}

TEST_F(HigherCards, TrumpSevenWithNothingPlayed) {
  test::declare(state, 1, kSpades, kKindSuit);
  // Seat 1 holds CJ HJ SA ST S7: 5 trumps, so 10 others rank above its 7.
  // Its own cards above the 7: CJ HJ SA ST -> 10 - 4 = 6 are out.
  EXPECT_EQ(higherCardsOut(state, 1, kSeven, kSpades), 6);
  // A defender's view: seat 4 holds the S8 only.
  EXPECT_EQ(higherCardsOut(state, 4, kSeven, kSpades), 9);
}

TEST_F(HigherCards, DeclarerWhoTookTheSkatCountsIt) {
  test::declare(state, 1, kDiamonds, kKindSuit);  // skat DK DQ are trumps now
  const int withSkat = higherCardsOut(state, 1, kSeven, kDiamonds);
  state.gameFlags |= kFlagHand;
  EXPECT_EQ(higherCardsOut(state, 1, kSeven, kDiamonds), withSkat + 2);
}

TEST_F(HigherCards, AllCardsOfASuitIncludingTheJacksOfGrand) {
  test::declare(state, 1, kGrandTrumps, kKindGrand);
  EXPECT_EQ(higherCardsOut(state, 1, kAllCardsOfSuit, kGrandTrumps), 2);  // SJ and DJ
  EXPECT_EQ(higherCardsOut(state, 4, kAllCardsOfSuit, kGrandTrumps), 4);
  EXPECT_EQ(higherCardsOut(state, 4, kAllCardsOfSuit, kHearts), 5);  // 7 minus H9, HQ
}

TEST_F(HigherCards, PlayedCardsAreNoLongerOut) {
  test::declare(state, 1, kSpades, kKindSuit);
  state.trickNumber = 1;
  play(1, 4, 4);                                               // CA, coded 13
  EXPECT_EQ(higherCardsOut(state, 1, kCodedKing, kClubs), 1);  // only the ten is left above the king
  play(1, 3, 1);                                               // nothing changes for clubs when a trump is played
  EXPECT_EQ(higherCardsOut(state, 1, kCodedKing, kClubs), 1);
}

TEST_F(HigherCards, OtherPlayingSeatsKnownVoidLeaveNothingOut) {
  test::declare(state, 3, kSpades, kKindSuit);
  // Seat 2 sits out and is never marked; seats 3 and 4 are known void in
  // hearts as seat 1 sees them.
  state.knownVoid[kHearts][3][1] = 1;
  EXPECT_GT(higherCardsOut(state, 1, kSeven, kHearts), 0);
  state.knownVoid[kHearts][4][1] = 1;
  EXPECT_EQ(higherCardsOut(state, 1, kSeven, kHearts), 0);
}

TEST_F(HigherCards, BadIndexGivesFive) {
  EXPECT_EQ(higherCardsOut(state, 0, kSeven, kHearts), kHigherCardsOnBadIndex);
  EXPECT_EQ(higherCardsOut(state, 1, kSeven, 6), kHigherCardsOnBadIndex);
}

TEST_F(HigherCards, OpenDeclarerHandIsSeenByTheDefenders) {
  test::declare(state, 1, kSpades, kKindSuit | kFlagOuvert);
  // Seat 4 holds S8 and sees the declarer's CJ HJ SA ST above the 7 lying open.
  EXPECT_EQ(higherCardsOutOpen(state, 4, kSeven, kSpades), higherCardsOut(state, 4, kSeven, kSpades) - 4);
  EXPECT_EQ(higherCardsOutOpen(state, 1, kSeven, kSpades), higherCardsOut(state, 1, kSeven, kSpades));
}

TEST_F(HigherCards, SureTricksOfMastersAndLongSuits) {
  test::declare(state, 4, kClubs, kKindSuit);
  // Seat 3 holds DA DT D7: the two masters count, the seven does not.
  EXPECT_EQ(sureTricks(state, 3, kDiamonds), 2);
  // Seat 1 (a defender) holds H7 H8 HK, no master: nothing, until the
  // declarer is taken to be void in hearts; then only the partner can hold
  // hearts and all three count.
  EXPECT_EQ(sureTricks(state, 1, kHearts), 0);
  state.assumedVoid[kHearts][4][1] = 1;
  EXPECT_EQ(sureTricks(state, 1, kHearts), 3);
  EXPECT_EQ(sureTricks(state, kSkatHolder, kDiamonds), 2);  // the skat has no opponents
}

TEST_F(HigherCards, SureTricksOfTheFourSuitsAtOnce) {
  test::declare(state, 4, kClubs, kKindSuit);
  state.assumedVoid[kHearts][4][1] = 1;
  const PlayedCards cards = PlayedCards::of(state);
  for (int seat : {1, 3, 4, kSkatHolder}) {
    const auto tricks = sureTricksOfSuits(state, cards, seat);
    for (int suit = kDiamonds; suit <= kClubs; ++suit)
      EXPECT_EQ(tricks[static_cast<std::size_t>(suit)], sureTricks(state, seat, suit)) << seat << " " << suit;
  }
}

}  // namespace
}  // namespace skat
