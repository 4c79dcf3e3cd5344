// The check that every card lies in exactly one place.
#include "rules/card_placement.h"

#include <gtest/gtest.h>

#include "support/driver_harness.h"

namespace skat {
namespace {

TEST(CardPlacement, ADealHoldsEveryCardOnce) {
  test::DriverHarness h;
  h.setDeal(1, "DK DQ D9 HK HQ H8 SK SQ S8 CK", "", "DT D8 HT H9 ST S9 CQ C9 C8 C7", "CJ SJ HJ DJ CA CT HA SA DA H7",
            "D7 S7");
  GameState& s = h.state;
  EXPECT_EQ(cardPlacementFault(s), "");

  // A card moved from the hand to a trick is still there once.
  s.playedRank[1][1] = s.handRank[1][1];
  s.playedSuit[1][1] = s.handSuit[1][1];
  s.handRank[1][1] = 0;
  EXPECT_EQ(cardPlacementFault(s), "");

  // Laid aside: the skat's cards held by the driver.
  const CardCode aside[] = {{kSeven, kDiamonds}};
  s.handRank[1][kSkatHolder] = 0;
  EXPECT_EQ(cardPlacementFault(s, aside), "");
  EXPECT_NE(cardPlacementFault(s), "");  // without it, the diamond seven is missing

  s.handRank[1][kSkatHolder] = kSeven;
  EXPECT_NE(cardPlacementFault(s, aside).find("2 places"), std::string::npos);
}

TEST(CardPlacement, ReadsTrumpOrderCoding) {
  test::DriverHarness h;
  h.setDeal(1, "DK DQ D9 HK HQ H8 SK SQ S8 CK", "", "DT D8 HT H9 ST S9 CQ C9 C8 C7", "CJ SJ HJ DJ CA CT HA SA DA H7",
            "D7 S7");
  GameState& s = h.state;
  s.trumpSuit = kClubs;
  s.gameFlags = kKindSuit;
  for (int holder = 1; holder <= kSkatHolder; ++holder) encodeTrumps(s, holder, kClubs);
  EXPECT_EQ(cardPlacementFault(s), "");
  s.handRank[1][4] = s.handRank[2][4];  // two club jacks... one spade jack lost
  s.handSuit[1][4] = s.handSuit[2][4];
  EXPECT_NE(cardPlacementFault(s), "");
}

}  // namespace
}  // namespace skat
