/*
 * Checks which cards may be played to a trick, which card beats another, and who wins. Hands are
 * built from text, and test::declare then recodes them for the game, which moves the jacks into
 * the trump suit. So a lead or a played card has to be copied from the hand after declaring. Null
 * tests skip that step and leave jacks in their printed suit.
 */
#include "rules/trick_rules.h"

#include <gtest/gtest.h>

#include "support/hand_builder.h"

namespace skat {
namespace {

using test::card;
using test::setHand;

// Puts a card on the table as the lead without taking it from the hand. Slots count from 1 and
// come before the seat in the hand arrays.
void lead(GameState& state, int seat, int slot) {
  state.ledSuit = state.handSuit[slot][seat];
  state.playedRank[state.trickNumber][seat] = state.handRank[slot][seat];
  state.playedSuit[state.trickNumber][seat] = state.handSuit[slot][seat];
}

TEST(FollowingSuit, AJackLedInASuitGameIsATrumpLead) {
  GameState state;
  setHand(state, 1, "DJ H7");
  setHand(state, 3, "SJ C7 CA");  // only a jack among trumps
  setHand(state, 4, "D7 DA H8");  // no trumps, but the jack's printed suit
  test::declare(state, 1, kHearts, kKindSuit);
  lead(state, 1, 1);
  EXPECT_EQ(state.ledSuit, kHearts);
  EXPECT_TRUE(isLegalPlay(state, 3, 1, false));
  EXPECT_FALSE(isLegalPlay(state, 3, 2, false));
  EXPECT_FALSE(isLegalPlay(state, 4, 1, false));  // H8 is a trump: must be played
  EXPECT_TRUE(isLegalPlay(state, 4, 3, false));
  setHand(state, 4, "D7 DA S8");
  // The new hand needs declaring again to be recoded; the led suit stays hearts from before.
  test::declare(state, 1, kHearts, kKindSuit);
  EXPECT_TRUE(isLegalPlay(state, 4, 1, false));  // void in trumps: anything goes
  EXPECT_TRUE(isLegalPlay(state, 4, 3, false));
}

TEST(FollowingSuit, InNullAJackBelongsToItsPrintedSuit) {
  GameState state;
  setHand(state, 1, "SJ");
  setHand(state, 3, "S7 HJ");
  state.gameFlags = kKindNull;
  lead(state, 1, 1);
  EXPECT_TRUE(isLegalPlay(state, 3, 1, false));
  EXPECT_FALSE(isLegalPlay(state, 3, 2, false));
}

TEST(FollowingSuit, EmptySlotsAndLeadsAreHandled) {
  GameState state;
  setHand(state, 4, "H7 --");
  EXPECT_TRUE(isLegalPlay(state, 4, 1, true));
  EXPECT_FALSE(isLegalPlay(state, 4, 2, true));
  // Slot 11 lies past the ten cards of a hand and must be refused, even for a lead.
  EXPECT_FALSE(isLegalPlay(state, 4, 11, true));
}

TEST(TrickWinner, BeatingTheBestCard) {
  struct Case {
    const char* name;
    CardCode best;
    CardCode card;
    int trumpSuit;
    bool beats;
  };
  // Ranks depend on the game: with trumps the ten is 12, between king and ace, and jacks start at
  // 14. In Null the ten is 10 and the jack 11. Trump suit 5 is Grand, 0 is Null.
  const Case cases[] = {
      {"higher of the same suit", {9, 2}, {12, 2}, 1, true},
      {"lower of the same suit", {12, 2}, {9, 2}, 1, false},
      {"other plain suit", {7, 2}, {13, 3}, 1, false},
      {"trump on a plain card", {13, 2}, {7, 1}, 1, true},
      {"diamond jack on an ace in Grand", {13, 3}, {14, 5}, 5, true},
      {"diamond jack under another jack", {15, 5}, {14, 5}, 5, false},
      {"Null: no trumps", {7, 2}, {14, 1}, 0, false},
      {"Null: ten between nine and jack", {9, 2}, {10, 2}, 0, true},
      {"Null: jack above ten", {10, 2}, {11, 2}, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(beatsBestCard(c.card.rank, c.card.suit, c.best.rank, c.best.suit, c.trumpSuit), c.beats) << c.name;
}

TEST(TrickWinner, ThreePlayersPlayInTurnAndTheBestCardWins) {
  GameState state;
  state.playerCount = 3;
  state.sitOutSeat = 2;
  setHand(state, 1, "HA");
  setHand(state, 3, "HT");
  setHand(state, 4, "D7");
  test::declare(state, 3, kDiamonds, kKindSuit);
  state.trickLeader[1] = 3;
  // Cards are entered by seat, not in playing order; trickLeader alone tells that seat 3 led the
  // heart ten.
  for (int seat : {1, 3, 4}) {
    state.playedRank[1][seat] = state.handRank[1][seat];
    state.playedSuit[1][seat] = state.handSuit[1][seat];
  }
  const BestCard best = bestCardOfTrick(state, 1);
  EXPECT_EQ(best.seat, 4);  // the diamond seven ruffs
  EXPECT_EQ(trickWinner(state, 1, best.rank, best.suit), 4);
  // Seat 2 sits out, so the turn passes from 1 to 3 and wraps from 4 to 1.
  EXPECT_EQ(nextPlayingSeat(state, 1), 3);
  EXPECT_EQ(nextPlayingSeat(state, 4), 1);
}

}  // namespace
}  // namespace skat
