/*
 * Turns a settled game into list points and adds up stored rows. listScore gives the declarer's
 * and the defenders' amounts, and listPointsBySeat spreads them over the seats. Both totals
 * functions read the points held in the rows and score nothing anew, so those must be filled in
 * first.
 */
#include "rules/list_scoring.h"

namespace skat {

ListScore listScore(int value, bool won, int playerCount) {
  ListScore score;
  if (won) {
    score.declarer = value + kListWonBonus;
  } else {
    // A lost game of value 20 gives -2 x 20 - 50 = -90.
    score.declarer = -kListLostFactor * value - kListWonBonus;
    score.eachDefender = listDefenderBonus(playerCount);
  }
  return score;
}

int listDeals(int playerCount) { return playerCount == 4 ? kListDealsFour : kListDealsThree; }

int listDefenderBonus(int playerCount) { return playerCount == 4 ? kListDefenderBonusFour : kListDefenderBonusThree; }

SeatPoints listPointsBySeat(const ListScore& score, int declarer, int sitOutSeat) {
  SeatPoints points{};
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (seat == sitOutSeat) continue;
    points[static_cast<std::size_t>(seat)] = seat == declarer ? score.declarer : score.eachDefender;
  }
  return points;
}

std::array<ListTotal, kSeats + 1> listTotals(const std::vector<ListDeal>& rows) {
  std::array<ListTotal, kSeats + 1> totals{};
  for (const ListDeal& row : rows) {
    if (row.declarer == 0) continue;
    ListTotal& declarer = totals[static_cast<std::size_t>(row.declarer)];
    const int bonus = row.won ? kListWonBonus : -kListWonBonus;
    (row.won ? declarer.gamesWon : declarer.gamesLost) += 1;
    declarer.wonLostPart += bonus;
    // Taking the bonus out leaves the game's part: 70 - 50 = 20 when won, -90 + 50 = -40 when
    // lost.
    declarer.valuePart += row.points[static_cast<std::size_t>(row.declarer)] - bonus;
    for (int seat = 1; seat <= kSeats; ++seat) {
      const int share = row.points[static_cast<std::size_t>(seat)];
      // Zero points, as after a won game, do not count as a share.
      if (seat == row.declarer || seat == row.sitOut || share == 0) continue;
      ListTotal& defender = totals[static_cast<std::size_t>(seat)];
      ++defender.defenderShares;
      defender.defenderPart += share;
    }
  }
  return totals;
}

std::vector<SeatPoints> listRunningTotals(const std::vector<ListDeal>& rows) {
  std::vector<SeatPoints> running;
  SeatPoints sum{};
  for (const ListDeal& row : rows) {
    for (int seat = 1; seat <= kSeats; ++seat)
      sum[static_cast<std::size_t>(seat)] += row.points[static_cast<std::size_t>(seat)];
    // Thrown-in rows get an entry too, so indexes match those of the rows.
    running.push_back(sum);
  }
  return running;
}

}  // namespace skat
