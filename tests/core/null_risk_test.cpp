#include "players/null_risk.h"

#include <gtest/gtest.h>

#include "support/hand_builder.h"

namespace skat {
namespace {

using test::setHand;

TEST(NullRisk, ByPositionAndHand) {
  struct Case {
    const char* name;
    const char* hand;
    int seat;
    int risk;
    int ouvertRisk;
  };
  const Case cases[] = {
      {"only low cards", "D7 D8 D9 H7 H8 H9 S7 S8 C7 C8", 1, 0, 0},
      {"only low cards, rearhand", "D7 D8 D9 H7 H8 H9 S7 S8 C7 C8", 4, 0, 0},
      // The club ace has danger 5; being far above the 7 it is thrown off
      // easily, which the closed games count as 4 less.
      {"an ace over a seven", "D7 D8 D9 H7 H8 H9 S7 S8 C7 CA", 1, 1, 5},
      // Rearhand takes one off both.
      {"the same in rearhand", "D7 D8 D9 H7 H8 H9 S7 S8 C7 CA", 4, 0, 4},
      // A bare ace: danger 7, one less for a singleton, and the gap to nothing
      // (6) takes 5 off the closed games. In rearhand only the closed games
      // get the discount, since the open hand shows the ace.
      {"bare ace in rearhand", "D7 D8 D9 DT H7 H8 H9 S7 S8 CA", 4, 0, 6},
  };
  for (const Case& c : cases) {
    GameState state;
    state.playerCount = 3;
    state.sitOutSeat = 2;
    state.middlehandSeat = 3;
    setHand(state, c.seat, c.hand);
    const NullRisk r = nullRisk(state, c.seat);
    EXPECT_EQ(r.risk, c.risk) << c.name;
    EXPECT_EQ(r.ouvertRisk, c.ouvertRisk) << c.name;
  }
}

}  // namespace
}  // namespace skat
