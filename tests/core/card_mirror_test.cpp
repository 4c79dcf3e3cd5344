/*
 * Holds the card mirror of a game state to the answers the slot tables give, and checks when it
 * stops being valid. The fixture plays cards from slots and tells the mirror of each one; after a
 * trick the same questions are put with the mirror in place and again once it is dropped. A copy,
 * an impossible card and a trial coding must each end in an invalid mirror. The last test needs no
 * fixture: it deals at random and compares two ways of counting the cards that can be beaten.
 */
#include "rules/card_mirror.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "players/trial_coding.h"
#include "rules/higher_cards.h"
#include "rules/played_cards.h"
#include "rules/random_source.h"
#include "rules/trick_rules.h"
#include "support/hand_builder.h"

namespace skat {
namespace {

using test::setHand;

// A hand is compared only where both snapshots know the holder, so a holder known to just one of
// them does not count as a difference.
bool sameCards(const PlayedCards& a, const PlayedCards& b) {
  if (a.codes != b.codes) return false;
  for (int holder = 1; holder <= kHolders; ++holder)
    if (a.has(holder) && b.has(holder) && a.hand(holder) != b.hand(holder)) return false;
  return true;
}

// Three players (seat 2 sits out); seat 1 declares spades with the skat.
class CardMirrorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::dealCountingExample(state);
    test::declare(state, 1, kSpades, kKindSuit);
  }
  // Plays the card in the slot as the trick play does, telling the mirror.
  void play(int trick, int seat, int slot) {
    // Rank and suit are read before the slot is played from, because the mirror is told of the
    // card afterwards.
    const int rank = state.handRank[slot][seat];
    const int suit = state.handSuit[slot][seat];
    test::playFromSlot(state, trick, seat, slot);
    state.cardMirror.cardPlayed(seat, rank, suit);
  }
  GameState state;
};

TEST_F(CardMirrorTest, FollowsEveryCardPlayedAndAnswersLikeTheTables) {
  startCardMirror(state);
  const int slots[][3] = {{1, 5, 1}, {2, 7, 10}, {3, 8, 2}, {4, 9, 3}};
  for (int trick = 1; trick <= 4; ++trick) {
    state.trickNumber = trick;
    play(trick, 1, slots[trick - 1][0]);
    play(trick, 3, slots[trick - 1][1]);
    play(trick, 4, slots[trick - 1][2]);
    ASSERT_TRUE(state.cardMirror.valid());
    const PlayedCards mirrored = PlayedCards::of(state);
    EXPECT_TRUE(sameCards(mirrored, tableSnapshot(state, 1, 2, 3, 4, kSkatHolder))) << "after trick " << trick;
    for (int suit = 1; suit <= kSuitsWithGrand; ++suit) {
      // Packs two answers into one number, so 3 sure tricks and 2 higher cards give 302 and a
      // single comparison covers both.
      const int withMirror = sureTricks(state, 1, suit) * 100 + higherCardsOut(state, 4, kSeven, suit);
      state.cardMirror.drop();
      EXPECT_EQ(withMirror, sureTricks(state, 1, suit) * 100 + higherCardsOut(state, 4, kSeven, suit));
      // Without a new start the next suit would be asked with no mirror, and the next trick would
      // begin with an invalid one.
      startCardMirror(state);
    }
  }
}

TEST_F(CardMirrorTest, IsDroppedByACopyABadCardAndATrialCoding) {
  startCardMirror(state);
  const GameState copy = state;
  EXPECT_FALSE(copy.cardMirror.valid());
  GameState assigned;
  assigned = state;
  EXPECT_FALSE(assigned.cardMirror.valid());
  EXPECT_TRUE(state.cardMirror.valid());

  state.cardMirror.cardPlayed(1, 32, kSpades);  // no such code
  EXPECT_FALSE(state.cardMirror.valid());

  // The bad card has already dropped the mirror; unless it is started again, the check below would
  // pass whatever the trial coding does.
  startCardMirror(state);
  { const TrialCoding coding(state, 3, false, kHearts); }
  EXPECT_FALSE(state.cardMirror.valid());
}

// The beatable counts from the highest codes not seen agree with asking
// every card on its own, over random deals with some tricks played.
TEST(HigherCardsOutBeatable, AgreesWithCountingCardByCard) {
  DeterministicRandom random(7);
  for (int round = 0; round < 200; ++round) {
    GameState state;
    state.playerCount = 3;
    state.sitOutSeat = 0;
    int cards[32];
    for (int i = 0; i < 32; ++i) cards[i] = i + 1;
    for (int i = 31; i > 0; --i) std::swap(cards[i], cards[static_cast<int>(random.next() * (i + 1))]);
    std::string hands[kHolders + 1];
    static const char* kSuits = "DHSC";
    static const char* kRanks = "789TJQKA";
    for (int i = 0; i < 32; ++i) {
      const int holder = i < 30 ? 1 + i / 10 : kSkatHolder;
      const int card = cards[i] - 1;
      // Card 13 becomes HQ: 13 / 8 = 1 picks the H and 13 % 8 = 5 the Q. No blank follows a
      // holder's last card.
      hands[holder] += std::string(1, kSuits[card / 8]) + kRanks[card % 8] + (i % 10 == 9 || i == 31 ? "" : " ");
    }
    for (int holder : {1, 2, 3, kSkatHolder}) setHand(state, holder, hands[holder]);
    test::declare(state, 1 + round % 3, 1 + round % 5, round % 5 == 4 ? kKindGrand : kKindSuit);
    // A few cards leave the hands as played cards.
    const int tricks = round % 6;
    for (int trick = 1; trick <= tricks; ++trick) {
      state.trickNumber = trick;
      for (int seat = 1; seat <= 3; ++seat) {
        const int slot = trick;
        // These need not be legal tricks: the cards leave by slot number whatever was led, since
        // only their absence from the hands matters here.
        state.playedRank[trick][seat] = state.handRank[slot][seat];
        state.playedSuit[trick][seat] = state.handSuit[slot][seat];
        state.handSuit[slot][seat] = 0;
        state.handRank[slot][seat] = 0;
      }
    }
    const PlayedCards played = PlayedCards::of(state);
    for (int seat = 1; seat <= 3; ++seat) {
      for (int suit = 1; suit <= kSuitsWithGrand; ++suit) {
        const HigherCardsOut out(state, played, seat, suit);
        int once = 0;
        int twice = 0;
        // Clearing the lowest set bit asks for each held card once: 10110 becomes 10100, then
        // 10000, then 0.
        for (std::uint32_t held = played.hand(seat)[static_cast<std::size_t>(suit)]; held != 0; held &= held - 1) {
          once += out.above(lowestBit(held)) > 0;
          twice += out.above(lowestBit(held)) > 1;
        }
        const HigherCardsOut::Beatable beatable = out.beatable(played.hand(seat)[static_cast<std::size_t>(suit)]);
        EXPECT_EQ(beatable.once, once) << "round " << round << " seat " << seat << " suit " << suit;
        EXPECT_EQ(beatable.twice, twice) << "round " << round << " seat " << seat << " suit " << suit;
      }
    }
  }
}

}  // namespace
}  // namespace skat
