/*
 * Checks the measure of how easily a seat can be forced to take a trick in one suit at Null.
 * nullSuitDanger walks the held cards from the lowest up and sets the ranks below a card against
 * the seat's own lower cards. Small hands pin its results first; then it serves as the yardstick
 * for nullSuitProfile, which gives several of these answers at once.
 */
#include "players/null_danger.h"

#include <gtest/gtest.h>

#include "support/hand_builder.h"

namespace skat {
namespace {

using test::setHand;

TEST(NullSuitDanger, WalkFromTheLowestCard) {
  struct Case {
    const char* hand;
    int danger;
    int length;
    int safeLow;
  };
  // A card's danger is the number of ranks below it less two for each own lower card, and at least
  // 0. In H8 HT the ten has 3 below and one own, so 3 - 2 = 1. In H7 H9 the nine gives 2 - 2 = 0,
  // so both cards are safe and safeLow is 2.
  const Case cases[] = {
      {"H7", 0, 1, 1},    {"H9", 2, 1, 0},       {"H7 H9", 0, 2, 2},    {"HA", 7, 1, 0},
      {"H8 HT", 1, 2, 0}, {"H7 H8 HA", 3, 3, 2}, {"C7 S8 D9", 0, 0, 0},
  };
  for (const Case& c : cases) {
    GameState state;
    state.gameFlags = kKindNull;
    setHand(state, 1, c.hand);
    const NullDanger d = nullSuitDanger(state, 1, kHearts, kDangerPlain);
    EXPECT_EQ(d.danger, c.danger) << c.hand;
    EXPECT_EQ(d.length, c.length) << c.hand;
    EXPECT_EQ(d.safeLow, c.safeLow) << c.hand;
  }
}

TEST(NullSuitDanger, PlayedCardsNoLongerGoUnder) {
  GameState state;
  state.gameFlags = kKindNull;
  setHand(state, 1, "H9");
  state.playedRank[1][3] = kSeven;
  state.playedSuit[1][3] = kHearts;
  EXPECT_EQ(nullSuitDanger(state, 1, kHearts, kDangerPlain).danger, 1);
}

TEST(NullSuitDanger, FocusStopsAtOneCard) {
  GameState state;
  setHand(state, 1, "H7 HJ HA");
  EXPECT_EQ(nullSuitDanger(state, 1, kHearts, kJack).danger, 4 - 2);  // J: 4 below, one own walked
  EXPECT_EQ(nullSuitDanger(state, 1, kHearts, kDangerPlain).danger, 7 - 4);
}

TEST(NullSuitDanger, DeclarersSkatJoinsTheWalk) {
  GameState state;
  state.declarerSeat = 1;
  setHand(state, 1, "HT");
  setHand(state, kSkatHolder, "H7 H8");
  // The ten alone has 3 ranks under it. With the skat's seven and eight walked too, 3 - 2 * 2
  // falls below zero and counts as 0.
  EXPECT_EQ(nullSuitDanger(state, 1, kHearts, kDangerPlain).danger, 3);
  const NullDanger withSkat = nullSuitDanger(state, 1, kHearts, kDangerWithSkat);
  EXPECT_EQ(withSkat.danger, 0);
  EXPECT_EQ(withSkat.length, 3);
}

TEST(NullSuitDanger, NoDangerWhenTheOthersAreKnownVoid) {
  GameState state;
  state.playerCount = 3;
  state.sitOutSeat = 2;
  setHand(state, 1, "HA");
  // One void opponent is not enough, as the other may still hold the lower hearts. Seat 2 sits out
  // and need not be marked.
  state.knownVoid[kHearts][3][1] = 1;
  EXPECT_EQ(nullSuitDanger(state, 1, kHearts, kDangerPlain).danger, 7);
  state.knownVoid[kHearts][4][1] = 1;
  EXPECT_EQ(nullSuitDanger(state, 1, kHearts, kDangerPlain).danger, 0);
}

// The profile's one walk answers what the separate walks answer, for every
// holding of a suit and a few sets of played cards.
TEST(NullSuitProfile, AgreesWithTheSeparateWalks) {
  const std::uint32_t playedSets[] = {0u, 1u << kSeven, (1u << kEight) | (1u << kTen), (1u << kJack) | (1u << kKing)};
  for (std::uint32_t played : playedSets) {
    for (std::uint32_t ranks = 0; ranks < 256; ++ranks) {
      // Bit 0 of ranks stands for the seven, so 256 values cover all holdings of the eight ranks.
      // Played ranks are taken out because a card cannot be both held and gone.
      const std::uint32_t held = (ranks << kSeven) & ~played;
      for (bool noDanger : {false, true}) {
        const NullSuitCards cards{noDanger, held, played};
        const NullSuitProfile profile = nullSuitProfile(cards);
        const NullDanger plain = nullSuitDanger(cards, kDangerPlain);
        const NullDanger jack = nullSuitDanger(cards, kJack);
        EXPECT_EQ(profile.plain.danger, plain.danger);
        EXPECT_EQ(profile.plain.length, plain.length);
        EXPECT_EQ(profile.plain.safeLow, plain.safeLow);
        EXPECT_EQ(profile.jack.danger, jack.danger);
        EXPECT_EQ(profile.jack.length, jack.length);
        EXPECT_EQ(profile.jack.safeLow, jack.safeLow);
        std::uint32_t rest = held;
        for (int place = 0; place < 3; ++place) {
          // topDanger goes through the three highest held cards from the top down, with 0 where
          // the holding has run out.
          const int danger = rest == 0 ? 0 : nullSuitDanger(cards, highestBit(rest)).danger;
          EXPECT_EQ(profile.topDanger[static_cast<std::size_t>(place)], danger)
              << "held " << held << " place " << place;
          if (rest != 0) rest &= ~(1u << highestBit(rest));
        }
      }
    }
  }
}

}  // namespace
}  // namespace skat
