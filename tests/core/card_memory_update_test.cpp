// The card memory as the cards fall: what every observer learns.
#include <gtest/gtest.h>

#include "players/card_memory_update.h"
#include "support/trick_recorder.h"

namespace skat {
namespace {

using test::recordCard;
using test::setHand;
using test::startTrick;

// A club game of the declarer on seat 4.
GameState suitGame(const char* seat1, const char* seat3, const char* seat4, int flags = kKindSuit | kFlagHand) {
  GameState state;
  state.playerCount = 3;
  state.sitOutSeat = kSeatTop;
  setHand(state, 1, seat1);
  setHand(state, 3, seat3);
  setHand(state, 4, seat4);
  test::declare(state, 4, kClubs, flags);
  return state;
}

bool voidForAll(const VoidTable& table, int suit, int seat) {
  for (int observer = 1; observer <= kSeats; ++observer)
    if (observer != seat && table[suit][seat][observer] == 0) return false;
  return true;
}

TEST(CardMemoryUpdate, ASeatThatDoesNotFollowIsVoidAndAPlayedSuitIsNot) {
  GameState state = suitGame("SA S7 H7 D7 C7", "HA HT D8 C8 C9", "CJ SK S8 H8 D9");
  state.assumedVoid[kSpades][1][3] = 1;  // an inference that the next card proves wrong
  startTrick(state, 1, 1);
  recordCard(state, 1, "SA");
  EXPECT_EQ(state.assumedVoid[kSpades][1][3], 0);
  recordCard(state, 3, "HA");  // no spades
  EXPECT_TRUE(voidForAll(state.knownVoid, kSpades, 3));
  EXPECT_TRUE(voidForAll(state.assumedVoid, kSpades, 3));
  EXPECT_FALSE(voidForAll(state.knownVoid, kHearts, 3));
}

TEST(CardMemoryUpdate, TheRufferIsVoidInTheLedSuit) {
  GameState state = suitGame("SA S7 H7 D7 C7", "HA HT D8 C8 C9", "CJ SK S8 H8 D9");
  startTrick(state, 1, 3);
  recordCard(state, 3, "HA");
  recordCard(state, 4, "CJ");  // ruffs
  recordCard(state, 1, "H7");
  EXPECT_EQ(test::finishTrick(state), 4);
  EXPECT_TRUE(voidForAll(state.knownVoid, kHearts, 4));
}

TEST(CardMemoryUpdate, ARunOutSuitIsVoidForEverybodyOnceTheTrickIsOver) {
  GameState state;
  state.playerCount = 3;
  state.sitOutSeat = kSeatTop;
  setHand(state, 1, "HA HK HQ HJ HT H9 H8 S7");
  setHand(state, 3, "H7 S8");
  setHand(state, 4, "S9 ST");
  test::declare(state, 4, kGrandTrumps, kKindGrand | kFlagHand);
  startTrick(state, 1, 3);
  recordCard(state, 3, "H7");
  // The seat that just played its last heart is not marked yet.
  EXPECT_EQ(state.knownVoid[kHearts][3][1], 0);
  recordCard(state, 4, "S9");
  recordCard(state, 1, "HA");
  test::finishTrick(state);
  // Seat 1 holds every heart still out: both others have none.
  EXPECT_EQ(state.knownVoid[kHearts][3][1], 1);
  EXPECT_EQ(state.knownVoid[kHearts][4][1], 1);
  // Seat 3 cannot tell where the hearts are, so it marks nobody.
  EXPECT_EQ(state.knownVoid[kHearts][1][3], 0);
}

TEST(CardMemoryUpdate, NoTrumpsAssumedForASeatThatLetsARichTrickGo) {
  GameState state = suitGame("SA S7 D7 CT", "HT D8", "HA SK");
  startTrick(state, 2, 3);
  recordCard(state, 3, "HT");
  recordCard(state, 4, "HA");  // the declarer takes 21 points
  recordCard(state, 1, "D7");  // no heart, no ruff
  test::finishTrick(state);
  EXPECT_EQ(state.assumedVoid[kClubs][1][3], 1);
  EXPECT_EQ(state.inferredVoid[kClubs][1][4], 1);
  EXPECT_EQ(state.knownVoid[kClubs][1][4], 0);
}

TEST(CardMemoryUpdate, AnOuvertDeclarersEmptySuitsAreSeenByAll) {
  // The declarer has no diamonds.
  GameState state = suitGame("SA S7 H7 D7 C7", "HA HT D8 C8 C9", "CJ SK S8 H8 C7",
                             kKindSuit | kFlagHand | kFlagOuvert | kFlagSchneider | kFlagSchwarz);
  startTrick(state, 1, 1);
  recordCard(state, 1, "SA");
  EXPECT_TRUE(voidForAll(state.knownVoid, kDiamonds, 4));
  EXPECT_FALSE(voidForAll(state.knownVoid, kSpades, 4));
}

}  // namespace
}  // namespace skat
