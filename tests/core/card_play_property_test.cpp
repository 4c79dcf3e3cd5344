// Plays many random hands of every game type card by card with the computer
// card play on every seat and checks, for every card, that it is in the
// seat's hand and follows suit, that the rule chains always name a card,
// and that the card memory never marks a seat void in a suit it still holds
// or has just played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/deal.h"
#include "players/computer_card.h"
#include "players/null_declarer_play.h"
#include "players/null_defender_play.h"
#include "players/trump_game_play.h"
#include "rules/card_count.h"
#include "rules/seating.h"
#include "support/trick_recorder.h"

namespace skat {
namespace {

struct GameKind {
  int trumpSuit;
  int flags;
};

// Every game type with and without its announcements.
std::vector<GameKind> allGames() {
  std::vector<GameKind> games;
  for (int trump = 1; trump <= 5; ++trump) {
    const int kind = trump == 5 ? kKindGrand : kKindSuit;
    for (int extra : {0, kFlagHand, kFlagHand | kFlagSchneider, kFlagHand | kFlagSchneider | kFlagSchwarz,
                      kFlagHand | kFlagSchneider | kFlagSchwarz | kFlagOuvert, kFlagSpitze, kFlagHand | kFlagSpitze})
      games.push_back({trump, kind | extra});
  }
  for (int extra : {0, kFlagHand}) {
    games.push_back({0, kKindNull | extra});
    games.push_back({0, kKindNullOuvert | kFlagOuvert | extra});
  }
  return games;
}

// Every card that the memory marks as known void must really be missing.
void expectKnownVoidsTrue(const GameState& state, const std::string& where) {
  for (int suit = 1; suit <= kSuitsWithGrand; ++suit)
    for (int seat = 1; seat <= kSeats; ++seat)
      for (int observer = 1; observer <= kSeats; ++observer)
        if (observer != seat && state.knownVoid[suit][seat][observer] != 0) {
          ASSERT_EQ(countSuit(state, seat, suit), 0)
              << where << ": seat " << seat << " known void in suit " << suit << " for observer " << observer;
        }
}

// What the chains choose before the safety net, on a copy of the state.
int chainChoice(const GameState& state, const DeterministicRandom& random, int seat, int position) {
  GameState copy = state;
  DeterministicRandom randomCopy = random;
  refreshSuitCounts(copy, seat);
  if (!copy.isNullGame()) return trumpGameChainCard(copy, randomCopy, seat, position);
  if (seat == copy.declarerSeat)
    return position == 1 ? nullDeclarerLead(copy, seat)
                         : nullDeclarerFollow(copy, seat, position, copy.ledSuit, copy.bestRank);
  const Neighbours around = seatNeighbours(copy, seat, copy.declarerSeat);
  return position == 1 ? nullDefenderLead(copy, seat, around.next, around.partner)
                       : nullDefenderFollow(copy, seat, copy.ledSuit, copy.bestRank, copy.bestSuit);
}

void playOneHand(GameState& state, DeterministicRandom& random, const GameKind& game) {
  const std::string skatBefore = test::handString(state, kSkatHolder);
  int leader = forehandSeat(state);
  for (int trick = 1; trick <= kTricks; ++trick) {
    test::startTrick(state, trick, leader);
    int seat = leader;
    for (int position = 1; position <= 3; ++position) {
      const std::string where = "game " + std::to_string(game.trumpSuit) + "/" + std::to_string(game.flags) +
                                ", trick " + std::to_string(trick) + ", seat " + std::to_string(seat) + ", hand " +
                                test::handString(state, seat);
      const int chained = chainChoice(state, random, seat, position);
      ASSERT_TRUE(chained >= 1 && chained <= kSlots && isLegalPlay(state, seat, chained, position == 1))
          << where << ": the chains chose slot " << chained;

      const int slot = chooseComputerCard(state, random, seat, position);
      ASSERT_TRUE(slot >= 1 && slot <= kSlots) << where;
      ASSERT_NE(state.handRank[slot][seat], 0) << where;
      ASSERT_TRUE(isLegalPlay(state, seat, slot, position == 1)) << where << ": " << test::cardAt(state, seat, slot);

      const int suit = state.handSuit[slot][seat];
      test::recordCard(state, seat, slot);
      for (int observer = 1; observer <= kSeats; ++observer) {
        ASSERT_EQ(state.knownVoid[suit][seat][observer], 0) << where;
        ASSERT_EQ(state.assumedVoid[suit][seat][observer], 0) << where;
        ASSERT_EQ(state.inferredVoid[suit][seat][observer], 0) << where;
      }
      expectKnownVoidsTrue(state, where);
      seat = nextPlayingSeat(state, seat);
    }
    leader = test::finishTrick(state);
    expectKnownVoidsTrue(state, "after trick " + std::to_string(trick));
    if (state.isNullGame() && leader == state.declarerSeat) break;
  }
  EXPECT_EQ(test::handString(state, kSkatHolder), skatBefore);
}

TEST(CardPlayProperty, EveryCardIsLegalAndTheMemoryStaysTrue) {
  const std::vector<GameKind> games = allGames();
  DeterministicRandom random(20240607);
  GameState state;
  for (int round = 0; round < 8; ++round) {
    for (const GameKind& game : games) {
      state.playerCount = round % 3 == 0 ? 4 : 3;
      newDeal(state, random);
      state.trumpLeads = 0;
      state.declarerTricks = 0;
      state.ledSuit = state.bestRank = state.bestSuit = 0;
      int declarer = static_cast<int>(random.next() * kSeats) + 1;
      if (declarer == state.sitOutSeat) declarer = nextPlayingSeat(state, declarer);
      test::declare(state, declarer, game.trumpSuit, game.flags);
      playOneHand(state, random, game);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace skat
