// What the windows' port for the human's actions writes into the game state
// where one action writes more than one field.
#include "driver/game_state_actions.h"

#include <gtest/gtest.h>

#include "driver/deal.h"
#include "support/hand_builder.h"

namespace skat {
namespace {

// The recall works from what recordDealtHands stored, so that call has to come before the hands
// are changed. It restores the human's hand and the skat alone.
TEST(GameStateActions, RecallSkatPutsTheDealtHandAndSkatBackAndSetsTheFlag) {
  GameState s;
  test::setHand(s, kHumanSeat, "CJ SJ CA CT CK C9 HA HT SA D8");
  test::setHand(s, kSkatHolder, "D7 S7");
  test::setHand(s, 1, "DK DQ D9 HK HQ H8 SK SQ S8 H7");
  recordDealtHands(s);
  const auto dealtRank = s.handRank;
  const auto dealtSuit = s.handSuit;
  // The human has taken the skat and laid two cards away, one chosen.
  test::setHand(s, kHumanSeat, "CJ SJ CA CT CK C9 HA HT D7 S7");
  test::setHand(s, kSkatHolder, "SA D8");
  // Seat 1 gets DA in place of H7, so a recall that put back every seat would be noticed.
  test::setHand(s, 1, "DK DQ D9 HK HQ H8 SK SQ S8 DA");
  s.clickedCard = 12;

  GameStateActions actions(s);
  actions.recallSkat();
  // Rank and suit are kept in separate arrays, and both have to return in the same slot, not just
  // the same set of cards.
  for (int slot = 0; slot <= kSlots; ++slot) {
    for (int holder : {kHumanSeat, kSkatHolder}) {
      EXPECT_EQ(at(s.handRank, slot, holder), at(dealtRank, slot, holder)) << slot << " " << holder;
      EXPECT_EQ(at(s.handSuit, slot, holder), at(dealtSuit, slot, holder)) << slot << " " << holder;
    }
  }
  EXPECT_EQ(test::handString(s, 1), "DK DQ D9 HK HQ H8 SK SQ S8 DA");  // other seats stay
  EXPECT_EQ(s.clickedCard, 0);
  EXPECT_TRUE(s.recallSkat);
}

// A load request leaves an earlier main menu request standing, while an abort clears both of them.
TEST(GameStateActions, AbortReplacesTheOtherRequestsAndLoadKeepsThem) {
  GameState s;
  GameStateActions actions(s);
  actions.requestMainMenu();
  actions.requestLoad();
  EXPECT_TRUE(s.mainMenuRequested);
  EXPECT_TRUE(s.loadRequested);
  EXPECT_FALSE(s.abortRequested);
  actions.requestAbort();
  EXPECT_TRUE(s.abortRequested);
  EXPECT_FALSE(s.mainMenuRequested);
  EXPECT_FALSE(s.loadRequested);
}

// The record travels in the state together with the load request, since a load that finds a record
// needs no file.
TEST(GameStateActions, AReplayHoldsTheRecordAndAsksForItsLoad) {
  GameState s;
  GameStateActions actions(s);
  actions.requestReplay({1, 2, 3});
  EXPECT_EQ(s.replayRecord, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_TRUE(s.loadRequested);
  EXPECT_FALSE(s.abortRequested);
}

TEST(GameStateActions, TheDeclarationIsWrittenAndNoLongerPending) {
  GameState s;
  GameStateActions actions(s);
  // Leaving without a declaration marks it as still pending; declare takes the mark away again.
  actions.leaveDeclarationForRequest();
  EXPECT_TRUE(s.declarationPending);
  actions.declare(kHearts, kFlagHand | kKindSuit);
  EXPECT_EQ(s.trumpSuit, kHearts);
  EXPECT_EQ(s.gameFlags, kFlagHand | kKindSuit);
  EXPECT_FALSE(s.declarationPending);
}

}  // namespace
}  // namespace skat
