/*
 * Checks how settleHand turns a finished hand into a win or loss, a value and a score change: suit
 * games with Kontra, Schneider and overbidding, the score caps, and Null Ouvert. A test fills the
 * GameState of a fresh harness, settles once, then reads the HandResult, the changed state or what
 * the harness recorded. Suit-game tests first call fillTricks to lay out ten tricks with the
 * wanted card points; the Null tests work from the trick counts alone.
 */
#include "driver/settlement.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/driver_harness.h"

namespace skat {
namespace {

// Card values that make up any number of card points: ace, ten, king,
// queen, jack in trump-order codes.
const std::pair<int, int> kCodes[] = {{13, 11}, {12, 10}, {11, 4}, {10, 3}, {14, 2}};

// Fills the tricks so that the declarer took `tricks` of the ten with
// exactly `points` card points in them (skat: two sevens).
bool fillTricks(GameState& s, int declarer, int points, int tricks) {
  // Which card values reach `points` with at most 3 cards a trick.
  std::vector<int> best(static_cast<std::size_t>(points) + 1, 1000);
  // best holds the fewest cards that add up to each total, and pick the last card added, so the
  // cards can be walked back from the end. A total no cards can make, such as 1, keeps 1000 and
  // -1.
  std::vector<int> pick(static_cast<std::size_t>(points) + 1, -1);
  best[0] = 0;
  for (int p = 1; p <= points; ++p)
    for (int i = 0; i < 5; ++i)
      if (kCodes[i].second <= p &&
          best[static_cast<std::size_t>(p - kCodes[i].second)] + 1 < best[static_cast<std::size_t>(p)]) {
        best[static_cast<std::size_t>(p)] = best[static_cast<std::size_t>(p - kCodes[i].second)] + 1;
        pick[static_cast<std::size_t>(p)] = i;
      }
  // A trick holds three cards, so 25 points (11 + 10 + 4) just fit into one. An unreachable total
  // still stands at 1000, above the 30 cards of ten tricks, and returns here before the walk below
  // could index kCodes with -1.
  if (best[static_cast<std::size_t>(points)] > 3 * tricks) return false;
  std::vector<int> cards;
  for (int p = points; p > 0; p -= kCodes[pick[static_cast<std::size_t>(p)]].second)
    cards.push_back(kCodes[pick[static_cast<std::size_t>(p)]].first);
  const int other = declarer == 1 ? 3 : 1;
  std::size_t next = 0;
  for (int trick = 1; trick <= kTricks; ++trick) {
    const bool declarerWins = trick <= tricks;
    // The winner of a trick is stored as leader of the next, so the tenth trick writes entry 11.
    s.trickLeader[trick + 1] = declarerWins ? declarer : other;
    for (int seat : {1, 3, 4}) {
      s.playedSuit[trick][seat] = kHearts;
      // Places left over get sevens, which count nothing. All cards are entered as hearts and
      // ranks repeat, so the layout serves for adding up points, not as a legal deal.
      s.playedRank[trick][seat] = declarerWins && next < cards.size() ? cards[next++] : kSeven;
    }
  }
  s.tricksWon = {};
  s.tricksWon[declarer] = tricks;
  s.declarerTricks = tricks;
  return true;
}

// The last three fields are expected results: value is positive and already holds the Kontra
// factor, while scoreChange carries the sign and the doubling of a loss.
struct SettleCase {
  const char* name;
  int flags;        // game flags beside the suit-game kind
  int kontraState;  // 0, 3 (Kontra) or 7 (Re)
  int points;
  int tricks;
  int bid;
  bool won;
  int value;
  int scoreChange;
};

// Clubs with 1 (V0 24, V1 36, V2 48; one base value B = 12), losing rule 1.
TEST(Settlement, ClubsWithOne) {
  const SettleCase cases[] = {
      {"won with Schneider", 0, 0, 95, 9, 18, true, 36, 36},
      {"lost, one trick", 0, 0, 25, 1, 18, false, 36, -72},
      {"plain win", 0, 0, 70, 6, 18, true, 24, 24},
      {"won after Kontra", 0, 3, 70, 6, 18, true, 48, 48},
      {"Schneider after Kontra", 0, 3, 95, 9, 18, true, 72, 72},
      {"won after Re", 0, 7, 70, 6, 18, true, 96, 96},
      {"Schneider after Re", 0, 7, 95, 9, 18, true, 144, 144},
      {"all ten tricks, no Schwarz announced", 0, 0, 120, 10, 18, true, 48, 48},
      {"Schneider announced, 89 points", kFlagSchneider | kFlagHand, 0, 89, 9, 18, false, 36, -72},
      {"Schneider announced and made", kFlagSchneider | kFlagHand, 0, 90, 9, 18, true, 48, 48},
      {"won on the cards but overbid", 0, 0, 70, 6, 30, false, 36, -72},
      {"no trick at all", 0, 0, 0, 0, 18, false, 48, -96},
  };
  for (const SettleCase& c : cases) {
    test::DriverHarness h;
    GameState& s = h.state;
    s.losingRule = 1;
    s.declarerSeat = 1;
    s.trumpSuit = kClubs;
    s.gameFlags = kKindSuit | c.flags;
    s.kontraState = c.kontraState;
    s.bidValue = c.bid;
    s.declaredValue = 24;
    s.declaredValueNext = 36;
    s.declaredValueSecond = 48;
    // A bid of 30 is above 24, so the value rises by the base value 12 to 36, the first step that
    // covers it; lost and doubled, that gives -72.
    s.overbidValue = c.bid > 24 ? 36 : 0;
    s.trickNumber = kTricks;
    s.trumpCoded = {false, true, true, true, true, true};
    test::setHand(s, kSkatHolder, "C7 C8");
    s.trumpCoded[kSkatHolder] = true;
    ASSERT_TRUE(fillTricks(s, 1, c.points, c.tricks)) << c.name;
    const HandResult r = settleHand(h.driver);
    EXPECT_EQ(r.won, c.won) << c.name;
    EXPECT_EQ(r.value, c.value) << c.name;
    EXPECT_EQ(r.scoreChange, c.scoreChange) << c.name;
    EXPECT_EQ(r.declarerPoints, c.points) << c.name;
    EXPECT_EQ(r.overbid, c.bid > 24 && c.won == false && c.points > 60) << c.name;
    ASSERT_FALSE(h.table.scrollMessages.empty());
    if (r.overbid) {
      EXPECT_NE(h.table.scrollMessages.back().find(s.text(40)), std::string::npos) << c.name;
    }
  }
}

// The win adds 48 to 9990, which would be 10038, and the loss takes -9990 past the lower cap in
// the same way.
TEST(Settlement, ScoresStayWithinTheCaps) {
  for (const auto& [start, points, expected] : {std::tuple{9990, 70, 9999}, std::tuple{-9990, 20, -9999}}) {
    test::DriverHarness h;
    GameState& s = h.state;
    s.declarerSeat = 3;
    s.trumpSuit = kSpades;
    s.gameFlags = kKindSuit;
    s.bidValue = 18;
    s.declaredValue = 48;
    s.declaredValueNext = 60;
    s.declaredValueSecond = 72;
    s.trickNumber = kTricks;
    s.scoreHistory[3] = start;
    ASSERT_TRUE(fillTricks(s, 3, points, 5));
    settleHand(h.driver);
    EXPECT_EQ(s.scoreHistory[3], expected);
  }
}

TEST(Settlement, NullDeclarerTakingATrickLosesTwiceTheValue) {
  test::DriverHarness h;
  GameState& s = h.state;
  s.losingRule = 1;
  s.declarerSeat = 4;
  s.gameFlags = kKindNullOuvert | kFlagOuvert;
  s.bidValue = 23;
  s.trickNumber = 1;
  s.tricksWon[4] = 1;
  const HandResult r = settleHand(h.driver);
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.value, 46);
  EXPECT_EQ(r.scoreChange, -92);
  EXPECT_TRUE(s.nullSettled);
  EXPECT_TRUE(h.logged("open hand 1 0"));
  EXPECT_TRUE(h.logged("open hand 3 0"));
}

// Null Ouvert is worth 46, so Kontra makes 92; applying the factor twice would give 184.
TEST(Settlement, NullAfterKontraCountsTheFactorOnce) {
  test::DriverHarness h;
  GameState& s = h.state;
  s.declarerSeat = 1;
  s.gameFlags = kKindNullOuvert | kFlagOuvert;
  s.kontraState = 3;
  s.bidValue = 23;
  s.trickNumber = kTricks;
  const HandResult r = settleHand(h.driver);
  EXPECT_TRUE(r.won);
  EXPECT_EQ(r.value, 92);
}

}  // namespace
}  // namespace skat
