// Hand-made positions for the Null card play and the Null memory.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "players/computer_card.h"
#include "players/null_inferences.h"
#include "players/null_ouvert_check.h"
#include "support/trick_recorder.h"

namespace skat {
namespace {

using test::cardAt;
using test::recordCard;
using test::setHand;
using test::startTrick;

constexpr int kNullHand = kKindNull | kFlagHand;
constexpr int kNullOuvertHand = kKindNullOuvert | kFlagOuvert | kFlagHand;

GameState nullGame(int declarer, int flags, const char* seat1, const char* seat3, const char* seat4,
                   const char* skat = "") {
  GameState state;
  state.playerCount = 3;
  state.sitOutSeat = kSeatTop;
  setHand(state, 1, seat1);
  setHand(state, 3, seat3);
  setHand(state, 4, seat4);
  setHand(state, kSkatHolder, skat);
  test::declare(state, declarer, 0, flags);
  return state;
}

std::string choose(GameState& state, int seat) {
  ScriptedRandom random{0.5};
  return cardAt(state, seat, chooseComputerCard(state, random, seat, test::cardsInTrick(state) + 1));
}

TEST(NullDeclarerLead, TableOfHands) {
  struct Case {
    int flags;
    const char* hand;
    const char* expected;
    const char* why;
  };
  const Case cases[] = {
      {kNullOuvertHand, "HT C7 C8 C9 S7 S8 D7 D8 D9 DJ", "HT", "Ouvert: a beatable singleton ten goes first"},
      {kNullHand, "H7 C8 C9 CT S7 S9 SJ DQ DK DA", "H7", "a singleton 7 empties a suit"},
      {kNullHand, "H8 C7 C9 CT S7 S9 SJ DQ D7 DA", "H8", "a singleton 8 too"},
      {kNullHand, "C7 C8 C9 D7 D9 HA HK HQ SA SK", "C7", "of the safe leads the one that leaves its suit safe"},
      {kNullHand, "H8 C7 CT SJ S7 S9 D7 DQ DA H9", "S7", "of the safe leads the one that adds least danger"},
  };
  for (const Case& c : cases) {
    GameState state = nullGame(1, c.flags, c.hand, "", "");
    startTrick(state, 1, 1);
    EXPECT_EQ(choose(state, 1), c.expected) << c.why;
  }
}

TEST(NullDeclarerLead, NeverTouchesTheSkat) {
  // No safe lead anywhere, and the skat holds two sevens: the declarer still
  // plays from his own hand and the skat stays as it was laid away.
  GameState state = nullGame(1, kKindNull, "HA HK SA SK DA DK CA CK CQ SQ", "", "", "H7 S7");
  startTrick(state, 1, 1);
  const std::string chosen = choose(state, 1);
  EXPECT_NE(test::slotOf(state, 1, chosen), 0);
  EXPECT_EQ(test::handString(state, kSkatHolder), "H7 S7");
  EXPECT_EQ(test::handString(state, 1), "HA HK SA SK DA DK CA CK CQ SQ");
}

TEST(NullDeclarerFollow, DucksUnderTheBestCardOrThrowsHisWorstCard) {
  struct Case {
    const char* declarerHand;
    const char* lead;
    const char* expected;
  };
  const Case cases[] = {
      {"H7 H9 HJ SA", "HT", "H9"},  // the highest card that stays under
      {"HJ HA S7", "HT", "HJ"},     // cannot stay under: the lowest, the last player may go over
      {"S7 S8 DA C7", "HT", "DA"},  // void: the most dangerous card goes
  };
  for (const Case& c : cases) {
    GameState state = nullGame(3, kNullHand, "HT HQ", c.declarerHand, "H8 HK");
    startTrick(state, 1, 1);
    recordCard(state, 1, c.lead);
    EXPECT_EQ(choose(state, 3), c.expected) << c.declarerHand;
  }
}

TEST(NullDefenderLead, LeadsUnderTheRanksTheDeclarerIsTakenToLack) {
  // The declarer (seat 4) led the heart ten earlier: he is taken to hold no
  // lower heart, so seat 1's nine forces him.
  GameState state = nullGame(4, kNullHand, "H9 HA C8 CA", "", "");
  for (int rank = kSeven; rank < kTen; ++rank) state.declarerLacks[kHearts][1] |= 1 << (rank - kSeven);
  startTrick(state, 2, 1);
  EXPECT_EQ(choose(state, 1), "H9");
  // Without that knowledge the club eight, with only the seven under it, is
  // the better lead.
  state.declarerLacks[kHearts][1] = 0;
  EXPECT_EQ(choose(state, 1), "C8");
}

TEST(NullDefenderLead, NeverLeadsASuitInWhichTheDeclarerCannotBeForced) {
  // The low diamonds are gone: the declarer may hold the diamond ten at
  // most, and the seat holds everything above it. Its jack cannot force
  // him; a nine of a suit with higher cards out can.
  GameState state = nullGame(4, kNullHand, "DJ DQ DK DA C9 CA S9", "", "");
  for (int rank = kSeven; rank < kTen; ++rank) state.declarerLacks[kDiamonds][1] |= 1 << (rank - kSeven);
  startTrick(state, 2, 1);
  EXPECT_EQ(choose(state, 1), "S9");  // as many under it as the club nine, and more spades out
}

TEST(NullDefenderLead, NeverIntoTheDeclarersVoidWhileHeMayStillBeForced) {
  // The declarer (seat 1) keeps the club jack under the king and throws a
  // diamond on the spade lead. Seat 3 cannot force him now: he is void in
  // spades, holds at most the club eight under its nine, and may duck under
  // the heart king. But the partner may hold low hearts to catch him later;
  // the spade queen would only give him a free discard.
  GameState state = nullGame(1, kKindNull, "H8 D9 C8 HT DJ CJ DQ H7 D7 HJ", "SJ CA HK C7 C9 S8 HA SQ SA CT",
                             "DA DK DT D8 SK ST S7 HQ H9 CK", "S9 CQ");
  startTrick(state, 1, 3);
  recordCard(state, 3, "C7");
  recordCard(state, 4, "CK");
  recordCard(state, 1, "CJ");
  test::finishTrick(state);
  startTrick(state, 2, 4);
  recordCard(state, 4, "S7");
  recordCard(state, 1, "DQ");
  recordCard(state, 3, "SA");
  test::finishTrick(state);
  startTrick(state, 3, 3);
  EXPECT_EQ(choose(state, 3), "HK");
  // With the partner known to hold no heart either, nothing can force him:
  // the high card goes from the longest suit that he may still follow.
  state.knownVoid[kHearts][4][3] = 1;
  EXPECT_EQ(choose(state, 3), "CA");
}

TEST(NullDefenderLead, AgainstTheOpenHandLeadsTheSuitThatForcesHim) {
  // The declarer's clubs start at the nine: seat 1's club eight forces him.
  // In hearts he can duck under anything the seat holds.
  GameState state = nullGame(4, kNullOuvertHand, "H8 HT C8 CA", "", "H7 HA C9 CK");
  startTrick(state, 2, 1);
  EXPECT_EQ(choose(state, 1), "C8");
}

TEST(NullDefenderFollow, StaysUnderTheDeclarersCardAndShedsHighCards) {
  GameState state = nullGame(4, kNullHand, "H7 HQ HA", "H8 HT HK", "H9 S7");
  startTrick(state, 2, 4);
  recordCard(state, 4, "H9");
  EXPECT_EQ(choose(state, 1), "H7");  // the only card under the nine
  recordCard(state, 1, "H7");
  EXPECT_EQ(choose(state, 3), "H8");
}

TEST(NullOuvertSuitCheck, ReadsTheOpenHand) {
  struct Case {
    const char* defender;
    const char* declarer;
    const char* played;  // hearts gone in earlier tricks
    int expected;
  };
  const Case cases[] = {
      {"H7 S7", "H9 HJ", "HT HQ HK HA", kOuvertForceNow},  // the only hidden heart lies under his nine
      {"H7 S7", "H9 HJ", "", kOuvertForceMaybe},           // the partner may have to go over him
      {"H8 S7", "H7 HA", "", kOuvertForceLater},           // he ducks now, but the ace falls later
      {"H8 S7", "H7 H9", "", kOuvertNoUse},                // both his hearts are safe
      {"S7", "H9 HJ", "", kOuvertNoUse},                   // the seat has no heart
      {"H7", "S8", "", kOuvertNoUse},                      // he has no heart
  };
  for (const Case& c : cases) {
    GameState state = nullGame(4, kNullOuvertHand, c.defender, "", c.declarer);
    int trick = 1;
    std::istringstream played(c.played);
    for (std::string card; played >> card; ++trick) {
      state.playedRank[trick][3] = test::card(card).rank;
      state.playedSuit[trick][3] = test::card(card).suit;
    }
    state.trickNumber = trick == 1 ? 2 : trick;
    EXPECT_EQ(nullOuvertSuitCheck(state, 1, kHearts, 3, 3), c.expected) << c.defender << " vs " << c.declarer;
  }
  // Nothing to read in the first trick or in a plain Null.
  GameState state = nullGame(4, kNullOuvertHand, "H7 S7", "", "H9 HJ");
  EXPECT_EQ(nullOuvertSuitCheck(state, 1, kHearts, 3, 3), kOuvertNoUse);
  state.gameFlags = kNullHand;
  state.trickNumber = 2;
  EXPECT_EQ(nullOuvertSuitCheck(state, 1, kHearts, 3, 3), kOuvertNoUse);
}

TEST(NullInferences, WhatTheDeclarersCardsGiveAway) {
  GameState state = nullGame(4, kNullHand, "H7 HQ S9", "H8 HK SA", "H9 HJ S8 ST");
  // He leads the spade ten: nothing lower in spades, it is taken.
  startTrick(state, 1, 4);
  recordCard(state, 4, "ST");
  recordCard(state, 1, "S9");
  recordCard(state, 3, "SA");
  test::finishTrick(state);
  EXPECT_FALSE(declarerMayHold(state, 1, kSpades, kEight));
  // He ducks the heart jack under the queen: no heart between them.
  startTrick(state, 2, 3);
  recordCard(state, 3, "HK");
  recordCard(state, 4, "HJ");
  recordCard(state, 1, "HQ");
  test::finishTrick(state);
  EXPECT_TRUE(declarerMayHold(state, 1, kHearts, kNine));
  EXPECT_FALSE(declarerMayHold(state, 3, kHearts, kQueen));
  // Then he plays the spade eight he was taken not to hold: the spade
  // inferences are dropped.
  startTrick(state, 3, 3);
  recordCard(state, 3, "H8");
  recordCard(state, 4, "S8");
  recordCard(state, 1, "H7");
  test::finishTrick(state);
  EXPECT_EQ(state.declarerLacks[kSpades][1] & (1 << (kSeven - kSeven)), 0);
}

}  // namespace
}  // namespace skat
