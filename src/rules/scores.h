// Running scores, their history over the series, and the deal counter.
#pragma once

#include <array>

namespace skat {

inline constexpr int kScoreHistorySize = 80;
inline constexpr int kScoreCap = 9999;
inline constexpr int kSeriesEndMark = 999;  // first entry of a history group that ends a series
inline constexpr int kMaxDealCount = 32767;

struct Scores {
  // [1..80]: 1..4 the running scores of seats 1..4; 5..80 the totals after
  // each of the last nineteen hands, newest first, four entries per hand.
  std::array<int, kScoreHistorySize + 1> scoreHistory{};
  int dealCount = 0;  // deals begun in the current series
  // Bock rounds (house rule): the deals still to count double, the one in
  // play among them; whether the deal in play counts double; and which of
  // the history's hands did (bit g - 1 for the group g of scoreHistory, the
  // newest hand being group 1).
  int bockDeals = 0;
  bool bockDeal = false;
  unsigned bockMarks = 0;
};

}  // namespace skat
