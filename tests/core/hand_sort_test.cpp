/*
 * Checks how sortHand rearranges the cards of one seat. Each case sets up a hand from text, a sort
 * order and a declared game, sorts, and compares the result as text. The sort depends on the order
 * and the declaration in the state, so both have to be set before the call.
 */
#include "rules/hand_sort.h"

#include <gtest/gtest.h>

#include "support/hand_builder.h"

namespace skat {
namespace {

using test::handString;
using test::setHand;

// Zero for both trumpSuit and gameFlags means that nothing is declared yet, and a -- in hand
// leaves its slot empty.
struct SortCase {
  const char* name;
  int trumpSuit;
  int gameFlags;
  int handOrder;
  const char* hand;
  const char* sorted;
};

TEST(SortHand, GroupsAndOrders) {
  const SortCase cases[] = {
      {"before the declaration, jacks in their suits", 0, 0, 0, "C7 HJ DA SQ D8 CJ HT S7 DK SJ",
       "DA DK D8 SQ SJ S7 HJ HT CJ C7"},
      {"low to high", 0, 0, kOrderLowToHigh, "C7 HJ DA SQ D8 CJ HT S7 DK SJ", "D8 DK DA S7 SJ SQ HT HJ C7 CJ"},
      {"hearts, trumps on the right", kHearts, kKindSuit, kOrderTrumpsRight, "C7 HJ DA SQ D8 CJ HT S7 DK SJ",
       "SQ S7 DA DK D8 C7 CJ SJ HJ HT"},
      {"Grand, trumps on the left", kGrandTrumps, kKindGrand, kOrderTrumpsLeft, "C7 HJ DA SQ D8 CJ HT S7 DK SJ",
       "CJ SJ HJ DA DK D8 SQ S7 HT C7"},
      {"played cards are compacted", 0, 0, 0, "C7 -- DA -- H8", "DA H8 C7"},
  };
  for (const SortCase& c : cases) {
    GameState state;
    setHand(state, 4, c.hand);
    state.handOrder = c.handOrder;
    test::declare(state, 1, c.trumpSuit, c.gameFlags);
    sortHand(state, 4);
    EXPECT_EQ(handString(state, 4), c.sorted) << c.name;
    for (int slot = countCards(state, 4) + 1; slot <= kSlots; ++slot)
      EXPECT_EQ(state.handRank[slot][4], 0) << c.name << ": empty slots come last";
  }
}

// Suit 9 belongs to no suit group. The test asks that the sort returns and keeps both cards, not
// where they land.
TEST(SortHand, CardsOfNoKnownSuitDoNotHang) {
  GameState state;
  state.handRank[1][4] = 7;
  state.handSuit[1][4] = 9;
  state.handRank[2][4] = 8;
  state.handSuit[2][4] = 2;
  sortHand(state, 4);
  EXPECT_EQ(countCards(state, 4), 2);
}

}  // namespace
}  // namespace skat
