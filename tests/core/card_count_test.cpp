/*
 * Pins down how cards in a hand are counted, ranked and valued. Each test fills slots from 1 in
 * the order the cards are written, and the extremes are slot numbers rather than ranks, with 0 for
 * none. Declaring a game comes after dealing, since it changes how the cards already held are
 * coded.
 */
#include "rules/card_count.h"

#include <gtest/gtest.h>

#include "support/hand_builder.h"

namespace skat {
namespace {

using test::setHand;

TEST(CountSuit, TrumpSuitIncludesTheJacksOnceCoded) {
  GameState state;
  setHand(state, 1, "CJ DJ H7 HA S8 D9");
  EXPECT_EQ(countSuit(state, 1, kHearts), 2);
  // From here both jacks belong to hearts: H7 and HA plus CJ and DJ make 4, and clubs lose their
  // jack.
  test::declare(state, 1, kHearts, kKindSuit);
  EXPECT_EQ(countSuit(state, 1, kHearts), 4);
  EXPECT_EQ(countSuit(state, 1, kClubs), 0);
}

TEST(CountSuit, PlayedCardsAndSkatStagingSlotsDoNotCount) {
  GameState state;
  setHand(state, 2, "H7 H8");
  // Arrays are indexed by slot, then holder. The changed suit value and zero rank take H7 out of
  // the count, leaving H8.
  state.handSuit[1][2] = 7 * 10 + kHearts;  // played: rank 0 and the mark
  state.handRank[1][2] = 0;
  EXPECT_EQ(countSuit(state, 2, kHearts), 1);
  setHand(state, kSkatHolder, "S7 S8");
  // Slot 6 of the skat holder now has a nine of spades, yet only S7 and S8 may count.
  state.handRank[6][kSkatHolder] = kNine;
  state.handSuit[6][kSkatHolder] = kSpades;
  EXPECT_EQ(countSuit(state, kSkatHolder, kSpades), 2);
  EXPECT_FALSE(holdsSuitCard(state, kSkatHolder, 6, kSpades));
}

TEST(SuitExtremes, HighAndLowEnds) {
  GameState state;
  setHand(state, 1, "H9 C7 HK H7 HA H8");
  const SuitExtremes high = suitExtremes(state, 1, kHearts);
  EXPECT_EQ(high.highest, 5);  // ace
  EXPECT_EQ(high.second, 3);   // king
  EXPECT_EQ(high.third, 1);    // nine
  EXPECT_EQ(high.lowest, 4);   // seven
  // Adding kHolders asks for the low end, where second is the next card above the lowest. Highest
  // is then not the ace but slot 1, the nine.
  const SuitExtremes low = suitExtremes(state, 1 + kHolders, kHearts);
  EXPECT_EQ(low.lowest, 4);
  EXPECT_EQ(low.second, 6);  // eight
  EXPECT_EQ(low.third, 0);
  EXPECT_EQ(low.highest, 1);  // the first card of the suit found
}

TEST(SuitExtremes, SingleCardAndNoCard) {
  GameState state;
  setHand(state, 2, "S7 HT");
  for (int who : {2, 2 + kHolders}) {
    const SuitExtremes e = suitExtremes(state, who, kHearts);
    EXPECT_EQ(e.lowest, 2);
    EXPECT_EQ(e.highest, 2);
    EXPECT_EQ(e.second, 0);
    EXPECT_EQ(e.third, 0);
  }
  const SuitExtremes none = suitExtremes(state, 2, kClubs);
  EXPECT_EQ(none.lowest + none.highest + none.second + none.third, 0);
}

TEST(CardPoints, NaturalCodedAndNull) {
  GameState state;
  const int natural[] = {kSeven, kEight, kNine, kTen, kJack, kQueen, kKing, kAce};
  const int points[] = {0, 0, 0, 10, 2, 3, 4, 11};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cardPoints(state, natural[i], false), points[i]);
  // In the coded order 14 and 17 are worth 2 points, like a natural jack, and an empty rank of 0
  // is worth nothing.
  const int coded[] = {kSeven, kCodedQueen, kCodedKing, kCodedTen, kCodedAce, 14, 17, 0};
  const int codedPoints[] = {0, 3, 4, 10, 11, 2, 2, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cardPoints(state, coded[i], true), codedPoints[i]);
  state.gameFlags = kKindNull;
  EXPECT_EQ(cardPoints(state, kTen, true), 10);  // Null reads natural ranks whatever is asked
  EXPECT_EQ(cardPoints(state, kAce, true), 11);
}

TEST(TrickPoints, CountsTricksWonAndTheDeclarersSkat) {
  GameState state;
  state.declarerSeat = 1;
  auto play = [&](int trick, int seat, const char* name) {
    const CardCode c = test::card(name);
    state.playedRank[trick][seat] = c.rank;
    state.playedSuit[trick][seat] = c.suit;
  };
  play(1, 1, "HA"), play(1, 3, "HT"), play(1, 4, "H7");  // 21 to seat 1
  play(2, 1, "SK"), play(2, 3, "SA"), play(2, 4, "SQ");  // 18 to seat 3
  // Entry n + 1 names the winner of trick n: entry 2 gives trick 1 to seat 1, and entry 3 gives
  // trick 2 to seat 3.
  state.trickLeader = {0, 1, 1, 3};
  setHand(state, kSkatHolder, "DT CJ");
  EXPECT_EQ(trickPoints(state, 1, 2, false, false), 21);
  // The skat adds 10 for the ten and 2 for the jack: 21 + 12 = 33.
  EXPECT_EQ(trickPoints(state, 1, 2, false, true), 33);
  EXPECT_EQ(trickPoints(state, 3, 2, false, true), 18);  // not the declarer: no skat
  EXPECT_EQ(trickPoints(state, 1, 1, false, false), 21);
  EXPECT_EQ(handPoints(state, kSkatHolder, false), 12);
}

TEST(PointExtremes, FewestAndMostPointsKeepTheFirstOnTies) {
  GameState state;
  setHand(state, 1, "H8 HK H7 HA HT");
  test::declare(state, 2, kClubs, kKindSuit);
  // H8 and H7 are both worth 0, so the earlier slot 1 is kept. The ace in slot 4 beats the ten, 11
  // to 10.
  const PointExtremes e = pointExtremes(state, 1, kHearts);
  EXPECT_EQ(e.lowSlot, 1);
  EXPECT_EQ(e.highSlot, 4);
  EXPECT_EQ(pointExtremes(state, 1, kSpades).lowSlot, 0);
}

}  // namespace
}  // namespace skat
