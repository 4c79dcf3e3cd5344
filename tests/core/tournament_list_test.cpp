// Scoring by the tournament list: what each seat scores for a deal, from the
// game as it is settled to the row entered on the list and the running
// scores, and the list's totals with their parts.
#include <gtest/gtest.h>

#include "driver/score_result.h"
#include "driver/series.h"
#include "driver/settlement.h"
#include "driver/tournament_list.h"
#include "rules/list_scoring.h"
#include "storage/list_sheet_file.h"
#include "support/driver_harness.h"

namespace skat {
namespace {

// Clubs with 1: declared value 24, Schneider 36, Schwarz 48.
HandOutcome clubsWithOne(int kontraFactor, int points, int tricks, int bid) {
  HandOutcome o;
  o.gameFlags = kKindSuit;
  o.declaredValue = 24;
  o.declaredValueNext = 36;
  o.declaredValueSecond = 48;
  // A bid over 24 is covered by the next step, 36; 0 stands for a game that is not overbid.
  o.overbidValue = bid > 24 ? 36 : 0;
  o.kontraFactor = kontraFactor;
  o.bid = bid;
  o.cardPoints = points;
  o.tricks = tricks;
  o.losingRule = 0;  // the list doubles a lost game all the same
  return o;
}

// Grand with 2: 72, Schneider 96.
HandOutcome grandWithTwo(int points, int tricks) {
  // The bid of 18 stays below 24, so overbidValue is 0 and remains right after the values are
  // replaced.
  HandOutcome o = clubsWithOne(1, points, tricks, 18);
  o.gameFlags = kKindGrand;
  o.declaredValue = 72;
  o.declaredValueNext = 96;
  o.declaredValueSecond = 120;
  return o;
}

// Builds a Null outcome, where tricks alone decide: none taken wins, one or more loses. The value
// is fixed, 23 or 46 for Ouvert, so the declared values are left unset.
HandOutcome nullGame(bool ouvert, int tricks, int kontraFactor) {
  HandOutcome o;
  o.nullGame = true;
  o.gameFlags = ouvert ? kKindNullOuvert | kFlagOuvert : kKindNull;
  o.nullValue = ouvert ? 46 : 23;
  o.kontraFactor = kontraFactor;
  o.bid = 18;
  o.tricks = tricks;
  return o;
}

// One settled game with its seating at the table. expected is indexed by seat number, so entry 0
// stays 0.
struct ListCase {
  const char* name;
  HandOutcome outcome;
  int players;
  int declarer;
  int sitOut;  // seat 2 at three players; the dealer at four
  SeatPoints expected;
};

// A won game scores its value plus 50, a lost one minus twice its value minus 50, and then each
// defender gets 40 at three players or 30 at four. Null Ouvert lost after Kontra: 46 * 2 = 92, so
// -(184 + 50) = -234.
TEST(TournamentList, EachSeatScoresItsShareOfTheSettledGame) {
  const ListCase cases[] = {
      {"suit game won", clubsWithOne(1, 70, 6, 18), 3, 1, 2, {0, 74, 0, 0, 0}},
      {"suit game lost", clubsWithOne(1, 50, 4, 18), 3, 1, 2, {0, -98, 0, 40, 40}},
      {"won Schneider", clubsWithOne(1, 95, 9, 18), 3, 3, 2, {0, 0, 0, 86, 0}},
      {"lost Schneider", clubsWithOne(1, 25, 1, 18), 3, 4, 2, {0, 40, 0, 40, -122}},
      {"won after Kontra", clubsWithOne(2, 70, 6, 18), 3, 4, 2, {0, 0, 0, 0, 98}},
      {"lost after Re", clubsWithOne(4, 50, 4, 18), 3, 1, 2, {0, -242, 0, 40, 40}},
      {"overbid", clubsWithOne(1, 70, 6, 30), 3, 1, 2, {0, -122, 0, 40, 40}},
      {"Grand won", grandWithTwo(80, 7), 3, 4, 2, {0, 0, 0, 0, 122}},
      {"Grand lost Schneider", grandWithTwo(20, 2), 3, 3, 2, {0, 40, 0, -242, 40}},
      {"Null won", nullGame(false, 0, 1), 3, 1, 2, {0, 73, 0, 0, 0}},
      {"Null Ouvert lost after Kontra", nullGame(true, 1, 2), 3, 1, 2, {0, -234, 0, 40, 40}},
      {"four players: won, the dealer sits out", clubsWithOne(1, 70, 6, 18), 4, 1, 3, {0, 74, 0, 0, 0}},
      {"four players: lost, 30 a defender, none for the dealer",
       clubsWithOne(1, 50, 4, 18),
       4,
       4,
       1,
       {0, 0, 30, 30, -98}},
      {"four players: Null lost", nullGame(false, 2, 1), 4, 2, 4, {0, 30, -96, 30, 0}},
  };
  for (const ListCase& c : cases) {
    // scoreHand gives the value undoubled even for a lost game; listScore does the doubling, so
    // doing it in both would count a loss four times.
    const ScoreResult settled = scoreHand(c.outcome);
    const SeatPoints points = listPointsBySeat(listScore(settled.value, settled.won, c.players), c.declarer, c.sitOut);
    EXPECT_EQ(points, c.expected) << c.name;
  }
}

// Runs the whole path through settleHand, where the list is switched on by the house rule. The
// declarer goes from -10 to -244, the defenders gain their shares, and at four players the dealer
// in seat 1 keeps 100.
TEST(TournamentList, SettlementEntersTheRowAndMovesEverySeatsScore) {
  for (const int players : {3, 4}) {
    test::DriverHarness h(players);
    GameState& s = h.state;
    s.houseRules.tournamentList = true;
    s.losingRule = 0;
    s.middlehandSeat = 3;
    s.sitOutSeat = players == 3 ? 2 : 1;  // at four, seat 1 dealt
    s.dealCount = 5;
    s.scoreHistory = {0, 100, 0, 20, -10};
    s.declarerSeat = 4;
    s.gameFlags = kKindNullOuvert | kFlagOuvert;
    s.kontraState = 3;
    s.bidValue = 23;
    s.trickNumber = 1;
    s.tricksWon[4] = 1;
    const HandResult r = settleHand(h.driver);
    ASSERT_FALSE(r.won);
    // The row and the result keep 46 * 2 = 92; the doubling and the 50 show up in scoreChange
    // alone.
    EXPECT_EQ(r.value, 92);
    EXPECT_EQ(r.scoreChange, -234);
    const int share = players == 3 ? 40 : 30;
    const SeatPoints expected =
        players == 3 ? SeatPoints{0, 100 + share, 0, 20 + share, -244} : SeatPoints{0, 100, share, 20 + share, -244};
    for (int seat = 1; seat <= kSeats; ++seat)
      EXPECT_EQ(s.scoreHistory[static_cast<std::size_t>(seat)], expected[static_cast<std::size_t>(seat)])
          << players << " players, seat " << seat;
    ASSERT_EQ(s.listSheet.size(), 1U);
    const ListDeal& row = s.listSheet.front();
    EXPECT_EQ(row.number, 5);
    EXPECT_EQ(row.dealer, players == 3 ? 4 : 1);  // rearhand at three players, the sit-out seat at four
    EXPECT_EQ(row.declarer, 4);
    EXPECT_EQ(row.value, 92);
    EXPECT_EQ(row.kontraFactor, 2);
    EXPECT_FALSE(row.won);
  }
}

// Rows are matched by deal number. Entering deal 2 again replaces its row and also drops the row
// of deal 3, which belonged to the course of play now given up.
TEST(TournamentList, ThrownInDealsCountAndAHandPlayedAgainReplacesItsRow) {
  test::DriverHarness h(3);
  GameState& s = h.state;
  s.houseRules.tournamentList = true;
  s.middlehandSeat = 1;
  for (int deal = 1; deal <= 3; ++deal) {
    s.dealCount = deal;
    enterThrownInOnList(s);
  }
  s.declarerSeat = 3;
  s.trumpSuit = kGameGrand;
  s.gameFlags = kKindGrand;
  s.dealCount = 2;  // the second deal loaded and played again
  enterGameOnList(s, 48, true);
  ASSERT_EQ(s.listSheet.size(), 2U);
  // Declarer 0 marks a thrown-in deal, which keeps its row although nobody scores.
  EXPECT_EQ(s.listSheet[0].declarer, 0);
  EXPECT_EQ(s.listSheet[0].points, SeatPoints{});
  EXPECT_EQ(s.listSheet[1].number, 2);
  // The Grand of 48 brings 48 + 50 = 98, and the running score is the same because the other
  // remaining row is worth nothing.
  EXPECT_EQ(s.listSheet[1].points[3], 98);
  EXPECT_EQ(s.scoreHistory[3], 98);
}

// Splits a seat's total into game values, fifties for won and lost games, and defender shares.
// Seat 1 wins 24 and loses 30: the values give 24 - 60 = -36, the fifties cancel out, and seat 4's
// loss adds 40.
TEST(TournamentList, TotalsShowTheGameValuesTheFiftiesAndTheDefendersShares) {
  auto row = [](int declarer, int value, bool won) {
    ListDeal d;
    d.declarer = declarer;
    d.sitOut = 2;
    d.value = value;
    d.won = won;
    d.points = listPointsBySeat(listScore(value, won, 3), declarer, 2);
    return d;
  };
  // The empty ListDeal stands for a thrown-in deal and must change no total.
  const std::vector<ListDeal> rows{row(1, 24, true), row(1, 30, false), ListDeal{}, row(4, 23, false),
                                   row(3, 48, true)};
  const auto totals = listTotals(rows);
  const ListTotal& first = totals[1];
  EXPECT_EQ(first.gamesWon, 1);
  EXPECT_EQ(first.gamesLost, 1);
  EXPECT_EQ(first.valuePart, 24 - 60);
  EXPECT_EQ(first.wonLostPart, 0);
  EXPECT_EQ(first.defenderShares, 1);
  EXPECT_EQ(first.defenderPart, 40);
  EXPECT_EQ(totals[3].defenderPart, 80);
  // Seat 4 loses 23, so -(46 + 50) = -96, and gets 40 from the game seat 1 lost.
  EXPECT_EQ(totals[4].total(), -96 + 40);
  EXPECT_EQ(totals[2].total(), 0);
  // The parts add up to the running scores, also after the table went over
  // to four players (a defender's share of 30) in the middle of the list.
  std::vector<ListDeal> mixed = rows;
  // Seat 1 sits out here, so seats 2 and 3 are the defenders and get 30 each. The shares therefore
  // have to come from each row's own points, not from one rate for the whole list.
  ListDeal atFour = row(4, 40, false);
  atFour.sitOut = 1;
  atFour.points = listPointsBySeat(listScore(40, false, 4), 4, 1);
  mixed.push_back(atFour);
  const std::vector<SeatPoints> running = listRunningTotals(mixed);
  ASSERT_EQ(running.size(), mixed.size());
  const auto mixedTotals = listTotals(mixed);
  for (int seat = 1; seat <= kSeats; ++seat)
    EXPECT_EQ(running.back()[static_cast<std::size_t>(seat)], mixedTotals[static_cast<std::size_t>(seat)].total());
  EXPECT_EQ(mixedTotals[3].defenderPart, 80 + 30);
}

// With the list on, its length sets the end of the series, 36 deals at three players and 48 at
// four, and seriesEnd is ignored.
TEST(TournamentList, TheSeriesIsOneList) {
  for (const auto& [players, deals] : {std::pair{3, 36}, std::pair{4, 48}}) {
    test::DriverHarness h(players);
    GameState& s = h.state;
    s.seriesEnd = 1001;  // up to 500 without the list
    s.houseRules.tournamentList = true;
    s.dealCount = 3;
    // dealCount counts the deals already begun, so the text names the one after it.
    EXPECT_EQ(seriesText(s), "Deal 4 of " + std::to_string(deals) + " in this series");
    // The list's last deal ends the series: nothing is kept after it.
    s.dealCount = deals - 1;
    EXPECT_TRUE(seriesToKeep(s, DealStage::Over, h.random).has_value());
    s.dealCount = deals;
    EXPECT_FALSE(seriesToKeep(s, DealStage::Over, h.random).has_value());
  }
}

// Written rows must read back equal, Kontra factor included. One bad entry empties the result, so
// a half-read list is never taken for a whole one.
TEST(TournamentList, TheKeptListReadsBackWholeOrNotAtAll) {
  ListDeal won{1, 4, 2, 1, kClubs, kKindSuit | kFlagHand, 36, true, {0, 86, 0, 0, 0}};
  ListDeal thrownIn{2, 1, 2, 0, 0, 0, 0, false, {}};
  // Null at 23 after Re is 23 * 4 = 92, lost for -(184 + 50) = -234; the closing 4 is the Kontra
  // factor.
  ListDeal lost{3, 3, 2, 4, 0, kKindNull, 92, false, {0, 40, 0, 40, -234}, 4};
  const std::vector<ListDeal> rows{won, thrownIn, lost};
  const std::string text = listSheetText(rows);
  EXPECT_EQ(parseListSheet(text), rows);
  EXPECT_TRUE(parseListSheet("").empty());
  // A damaged line, a row out of order, a seat out of range or a Kontra
  // factor that cannot be drop the list.
  for (const auto& [from, to] :
       {std::pair{"3 3 2 4", "3 3 2 x"}, std::pair{"3 3 2 4", "1 3 2 4"}, std::pair{"3 3 2 4", "3 3 2 7"},
        std::pair{"list 1", "list 9"}, std::pair{"-234 4", "-234 3"}}) {
    // The searched pieces must occur in the written text, since replace throws when find comes
    // back empty-handed. A change to the order of the columns means changing these pieces too.
    std::string damaged = text;
    damaged.replace(damaged.find(from), std::string(from).size(), to);
    EXPECT_TRUE(parseListSheet(damaged).empty()) << to;
  }
}

}  // namespace
}  // namespace skat
