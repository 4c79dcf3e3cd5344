/*
 * Finds a legal bid in one pass through an ascending table, fitting in the Null Ouvert Hand value,
 * which depends on the rule bits, at its sorted place.
 */
#include "players/bid_list.h"

#include <array>

#include "rules/settings.h"

namespace skat {

namespace {

// Every legal bid except the Null Ouvert Hand value, in increasing order.
constexpr std::array<int, 40> kBids{18, 20, 22,  23,  24,  27,  30,  33,  35,  36,  40,  44, 45, 46,
                                    48, 50, 54,  55,  60,  63,  66,  70,  72,  77,  81,  84, 88, 90,
                                    96, 99, 100, 108, 110, 120, 121, 132, 144, 160, 168, 192};

}  // namespace

int nextValidBid(int value, int ruleBits) {
  if (value < kLowestBid) value = kLowestBid;
  if (value > kHighestBid) return kHighestBid;
  const int nullOuvertHand = (ruleBits & kRuleNullOuvertHand69) ? 69 : 59;
  for (int bid : kBids) {
    // Tested before the table's own bid so that the smaller one wins: with 59 in force, 56 gives
    // 59 and not 60.
    if (nullOuvertHand >= value && nullOuvertHand < bid) return nullOuvertHand;
    if (bid >= value) return bid;
  }
  return kHighestBid;
}

int nextValidBid(const GameState& state, int value) { return nextValidBid(value, state.ruleBits); }

}  // namespace skat
