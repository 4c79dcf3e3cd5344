/*
 * Checks that a value is raised to the nearest listed bid, or kept if it is one. Values below the
 * list give 18, and 193 and 500 fall back to 192. With the 69 option, 59 is no longer a bid and
 * becomes 60.
 */
#include "players/bid_list.h"

#include <gtest/gtest.h>

#include "rules/settings.h"

namespace skat {
namespace {

TEST(NextValidBid, RaisesToTheNextBidOfTheList) {
  struct Case {
    int value;
    int ruleBits;
    int bid;
  };
  const Case cases[] = {
      {0, 0, 18},
      {17, 0, 18},
      {18, 0, 18},
      {19, 0, 20},
      {56, 0, 59},
      {56, kRuleNullOuvertHand69, 60},
      {59, kRuleNullOuvertHand69, 60},
      {61, 0, 63},
      {64, kRuleNullOuvertHand69, 66},
      {67, kRuleNullOuvertHand69, 69},
      {67, 0, 70},
      {78, 0, 81},
      {117, 0, 120},
      {122, 0, 132},
      {169, 0, 192},
      {192, 0, 192},
      {193, 0, 192},
      {500, kRuleNullOuvertHand69, 192},
  };
  for (const Case& c : cases) EXPECT_EQ(nextValidBid(c.value, c.ruleBits), c.bid) << c.value << " bits " << c.ruleBits;
}

// The unrelated tool tip bit must leave the result at 59.
TEST(NextValidBid, ReadsTheOptionFromTheState) {
  GameState state;
  state.ruleBits = kRuleToolTips;
  EXPECT_EQ(nextValidBid(state, 56), 59);
  state.ruleBits |= kRuleNullOuvertHand69;
  EXPECT_EQ(nextValidBid(state, 56), 60);
}

}  // namespace
}  // namespace skat
