/*
 * Exercises newDeal and the seat rotation around it: who is middlehand, who sits out, and whether
 * all 32 cards land where they belong. Seeded generators make the deals repeatable, and scripted
 * ones force particular draws. newDeal moves the middlehand on before it deals, so tests that need
 * a known seat set the one before it and call deriveSitOut first. The shared helper then checks
 * the card distribution.
 */
#include "driver/deal.h"

#include <gtest/gtest.h>

#include <set>

#include "rules/hand_sort.h"
#include "rules/trump_coding.h"

namespace skat {
namespace {

// Every playing seat holds ten cards, the skat two, the sit-out seat none,
// and the 32 card numbers occur exactly once.
void expectCompleteDeal(const GameState& state) {
  // A multiset keeps duplicates, so its size counts the cards dealt; the set built from it below
  // shrinks if a number occurs twice.
  std::multiset<int> numbers;
  for (int holder = 1; holder <= kHolders; ++holder) {
    int cards = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
      // Rank 0 marks an empty slot.
      if (state.handRank[slot][holder] == 0) continue;
      ++cards;
      numbers.insert(cardNumberAt(state, holder, slot));
    }
    const int expected = holder == kSkatHolder ? 2 : holder == state.sitOutSeat ? 0 : 10;
    EXPECT_EQ(cards, expected) << "holder " << holder;
  }
  ASSERT_EQ(numbers.size(), 32u);
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 32u);
  // The skat is also expected in ascending card number, the lower card in slot 1.
  EXPECT_LT(cardNumberAt(state, kSkatHolder, 1), cardNumberAt(state, kSkatHolder, 2));
}

TEST(Deal, ThreePlayersNeverDealToSeatTwo) {
  GameState state;
  state.playerCount = 3;
  DeterministicRandom random(7);
  chooseFirstMiddlehand(state, random);
  std::vector<int> middlehands;
  for (int deal = 0; deal < 30; ++deal) {
    newDeal(state, random);
    EXPECT_EQ(state.sitOutSeat, 2);
    expectCompleteDeal(state);
    middlehands.push_back(state.middlehandSeat);
  }
  for (std::size_t i = 1; i < middlehands.size(); ++i) {
    // Indexed by the previous middlehand: 1 leads to 3, 3 to 4 and 4 to 1. Seat 2 has the entry 0,
    // which is no seat, so a middlehand of 2 fails the check.
    const int expectedNext[] = {0, 3, 0, 4, 1};
    EXPECT_EQ(middlehands[i], expectedNext[middlehands[i - 1]]);
  }
}

TEST(Deal, FourPlayersRotateAndTheDealerSitsOut) {
  GameState state;
  state.playerCount = 4;
  DeterministicRandom random(11);
  state.middlehandSeat = 4;
  deriveSitOut(state);
  // Starting from 4, the first deal wraps to 1. The forehand is the seat before the middlehand and
  // the sit-out seat lies two after it: middlehand 1 gives forehand 4 and sit-out 3. The fifth
  // deal repeats the first.
  const int middlehands[] = {1, 2, 3, 4, 1};
  const int sitOut[] = {3, 4, 1, 2, 3};
  const int forehand[] = {4, 1, 2, 3, 4};
  for (int deal = 0; deal < 5; ++deal) {
    newDeal(state, random);
    EXPECT_EQ(state.middlehandSeat, middlehands[deal]);
    EXPECT_EQ(state.sitOutSeat, sitOut[deal]);
    EXPECT_EQ(forehandSeat(state), forehand[deal]);
    expectCompleteDeal(state);
  }
}

TEST(Deal, NeverSitOutMovesTheHumansTurnToDealToSeatOne) {
  GameState state;
  state.playerCount = 4;
  state.neverSitOut = kTrueFlag;
  state.middlehandSeat = 1;
  deriveSitOut(state);
  DeterministicRandom random(3);
  for (int deal = 0; deal < 8; ++deal) {
    newDeal(state, random);
    EXPECT_NE(state.sitOutSeat, kHumanSeat);
    // By the plain rotation middlehand 2 would leave the human out. Seat 1 sits out instead, and
    // the human takes over its place as forehand.
    if (state.middlehandSeat == 2) {
      EXPECT_EQ(state.sitOutSeat, 1);
      EXPECT_EQ(forehandSeat(state), kHumanSeat);
      EXPECT_EQ(rearhandSeat(state), 3);
    }
  }
}

TEST(Deal, FirstMiddlehandDrawnAsZeroOrFourBecomesSeatOne) {
  for (int players : {3, 4}) {
    for (double draw : {0.0, 0.1, 0.99}) {
      GameState state;
      state.playerCount = players;
      ScriptedRandom random{draw, 0.5};
      chooseFirstMiddlehand(state, random);
      // A separate generator deals the cards, so the scripted draws serve the choice of seat
      // alone. The seat is checked after newDeal has moved it on.
      DeterministicRandom dealRandom(1);
      newDeal(state, dealRandom);
      EXPECT_EQ(state.middlehandSeat, 1) << players << " players, draw " << draw;
    }
  }
}

TEST(Deal, AStuckGeneratorStillDealsEveryCard) {
  GameState state;
  state.playerCount = 4;
  state.middlehandSeat = 4;
  deriveSitOut(state);
  // With 0.5 as its sole scripted value the generator offers no variety, so dealing must not
  // depend on drawing again until a free card turns up.
  ScriptedRandom random{0.5};
  newDeal(state, random);
  expectCompleteDeal(state);
}

TEST(Deal, NewDealClearsThePreviousHand) {
  GameState state;
  state.playerCount = 3;
  DeterministicRandom random(5);
  newDeal(state, random);
  state.playedRank[3][1] = 9;
  state.tricksWon[1] = 4;
  state.declarerSeat = 1;
  state.trumpSuit = 2;
  state.trumpCoded[1] = true;
  state.knownVoid[2][3][1] = 1;
  state.declarerLacks[2][3] = 0x0f;
  state.kontraOption = 1;
  state.kontraState = 7;
  newDeal(state, random);
  EXPECT_EQ(state.playedRank[3][1], 0);
  EXPECT_EQ(state.tricksWon[1], 0);
  EXPECT_EQ(state.declarerSeat, 0);
  EXPECT_EQ(state.trumpSuit, 0);
  EXPECT_FALSE(state.trumpCoded[1]);
  EXPECT_EQ(state.knownVoid[2][3][1], 0);
  // The reset is not a plain zero fill: entry 0 of knownVoid is expected at 1 where entry 2 is
  // cleared.
  EXPECT_EQ(state.knownVoid[0][3][1], 1);
  EXPECT_EQ(state.declarerLacks[2][3], 0);
  // The old 7 must give way to 1, the value set in kontraOption, and not to 0.
  EXPECT_EQ(state.kontraState, 1);
}

TEST(Deal, DealtHandsRecordTheCardsAsDealt) {
  GameState state;
  state.playerCount = 4;
  DeterministicRandom random(9);
  newDeal(state, random);
  for (int holder = 1; holder <= kHolders; ++holder) {
    EXPECT_EQ(state.dealtHands[holder][0], 0);
    for (int slot = 1; slot <= kSlots; ++slot) {
      // Slot n keeps its rank at index 2n and its suit at 2n + 1, so slot 3 uses 6 and 7. Empty
      // slots are compared as well.
      EXPECT_EQ(state.dealtHands[holder][2 * slot], state.handRank[slot][holder]);
      EXPECT_EQ(state.dealtHands[holder][2 * slot + 1], state.handSuit[slot][holder]);
    }
  }
}

TEST(Deal, SameSeedSameDeal) {
  GameState a;
  GameState b;
  // Each state gets its own generator, since one shared between them would have advanced before
  // the second deal.
  DeterministicRandom ra(42);
  DeterministicRandom rb(42);
  newDeal(a, ra);
  newDeal(b, rb);
  EXPECT_EQ(a.handRank, b.handRank);
  EXPECT_EQ(a.handSuit, b.handSuit);
}

}  // namespace
}  // namespace skat
