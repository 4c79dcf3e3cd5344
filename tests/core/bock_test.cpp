// Bock rounds: which games bring them about, the doubled score of a Bock
// deal, rounds that stack, a deal thrown in using one up, four players, the
// end of a series, and the rounds kept with a series for the next start.
#include "driver/bock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "driver/series.h"
#include "storage/series_file.h"
#include "support/driver_harness.h"
#include "support/temp_dir.h"

namespace skat {
namespace {

using test::DriverHarness;

TEST(Bock, TheEventsOfAGame) {
  struct Case {
    const char* name;
    BockFacts facts;
    int events;
  };
  // nullGame, won, kontraFactor, declarerPoints, declarerTricks, allTricksPlayed, value
  const Case cases[] = {
      {"plain win", {false, true, 1, 70, 6, true, 36}, 0},
      {"lost after Kontra", {false, false, 2, 50, 4, true, 72}, kBockKontraRe},
      {"won after Kontra", {false, true, 2, 70, 6, true, 72}, 0},
      {"won after Re", {false, true, 4, 70, 6, true, 96}, kBockKontraRe},
      {"lost after Re", {false, false, 4, 50, 4, true, 96}, kBockKontraRe},
      {"60 to 60", {false, false, 1, 60, 5, true, 24}, kBockSixtyAll},
      {"61 points", {false, true, 1, 61, 5, true, 24}, 0},
      {"worth 100", {false, true, 1, 70, 6, true, 100}, kBockHundred},
      {"worth 99", {false, true, 1, 70, 6, true, 99}, 0},
      {"won Schneider", {false, true, 1, 90, 8, true, 36}, kBockSchneider},
      {"lost Schneider", {false, false, 1, 30, 2, true, 36}, kBockSchneider},
      {"31 points", {false, false, 1, 31, 2, true, 24}, 0},
      {"Schwarz without Schneider points", {false, true, 1, 89, 10, true, 48}, kBockSchneider},
      {"Grand Schwarz worth 168", {false, true, 1, 120, 10, true, 168}, kBockHundred | kBockSchneider},
      {"Null lost early", {true, false, 1, 0, 1, false, 23}, 0},
      {"Null lost after Kontra", {true, false, 2, 0, 1, false, 46}, kBockKontraRe},
      {"Null Ouvert Hand after Kontra", {true, true, 2, 0, 0, true, 118}, kBockHundred},
  };
  for (const Case& c : cases) EXPECT_EQ(bockEventsOf(c.facts), c.events) << c.name;
}

// Plays deals by the core calls the driver makes: each entry is the events
// of the deal (-1: thrown in). Returns which deals counted double.
std::vector<bool> bockDealsOf(GameState& s, const std::vector<int>& deals) {
  std::vector<bool> doubled;
  for (const int events : deals) {
    startBockDeal(s);
    doubled.push_back(bockFactor(s) == 2);
    if (events >= 0) {
      BockFacts facts;
      facts.won = true;
      facts.declarerPoints = 70;
      facts.declarerTricks = 6;
      facts.value = (events & kBockHundred) != 0 ? 120 : 24;
      facts.kontraFactor = (events & kBockKontraRe) != 0 ? 4 : 1;
      addBockRounds(s, facts);
    }
    finishBockDeal(s, events >= 0);
  }
  return doubled;
}

TEST(Bock, RoundsFollowTheirEventsStackAndEnd) {
  constexpr int kNone = 0;
  constexpr int kThrownIn = -1;
  constexpr int kEvent = kBockHundred;
  struct Case {
    const char* name;
    int players;
    int chosen;  // bockEvents
    std::vector<int> deals;
    std::vector<bool> doubled;
  };
  const Case cases[] = {
      {"a round of three", 3, kBockAllEvents, {kEvent, kNone, kNone, kNone, kNone}, {0, 1, 1, 1, 0}},
      {"a round of four", 4, kBockAllEvents, {kEvent, kNone, kNone, kNone, kNone, kNone}, {0, 1, 1, 1, 1, 0}},
      {"an event in a Bock round adds a round after it",
       3,
       kBockAllEvents,
       {kEvent, kEvent, kNone, kNone, kNone, kNone, kNone, kNone},
       {0, 1, 1, 1, 1, 1, 1, 0}},
      {"two events in one round",
       3,
       kBockAllEvents,
       {kEvent, kNone, kEvent, kEvent, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
       {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
      {"a deal thrown in uses one up", 3, kBockAllEvents, {kEvent, kThrownIn, kNone, kNone, kNone}, {0, 1, 1, 1, 0}},
      {"an event not chosen", 3, kBockKontraRe, {kEvent, kNone}, {0, 0}},
      {"the event chosen", 3, kBockKontraRe, {kBockKontraRe, kNone, kNone, kNone, kNone}, {0, 1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    GameState s;
    s.playerCount = c.players;
    s.houseRules.bock = true;
    s.houseRules.bockEvents = c.chosen;
    EXPECT_EQ(bockDealsOf(s, c.deals), c.doubled) << c.name;
    EXPECT_EQ(s.bockDeals, 0) << c.name;
  }
  GameState off;
  off.houseRules.bockEvents = kBockAllEvents;
  EXPECT_EQ(bockDealsOf(off, {kEvent, kNone}), std::vector<bool>({false, false}));
  EXPECT_EQ(off.bockDeals, 0);
}

// The human (seat 4) declares Grand with four jacks and takes every trick:
// worth 168 (100 or more, and Schwarz).
void humanPlaysGrandSchwarz(DriverHarness& h) {
  // With four players the dealer, seat 2, sits out.
  h.setDeal(h.state.playerCount == 4 ? 4 : 1, "DK DQ D9 HK HQ H8 SK SQ S8 H7", "", "DT D8 HT H9 ST S9 CQ C9 C8 C7",
            "CJ SJ HJ DJ CA CT CK HA SA DA", "D7 S7");
  h.bids.push_back(test::offer(18));
  h.discards.push_back(test::click("S7"));  // both skat cards go straight back
  h.discards.push_back(test::click("D7"));
  h.declaration = [](GameState& s) {
    s.trumpSuit = kGrandTrumps;
    s.gameFlags = (s.gameFlags & kFlagHand) | kKindGrand;
  };
}

TEST(Bock, ABockDealCountsDoubleAndItsEventsAddARound) {
  for (const int players : {3, 4}) {
    DriverHarness h(players);
    GameState& s = h.state;
    s.houseRules.bock = true;
    s.seriesEnd = 96;
    s.bockDeals = 2;
    humanPlaysGrandSchwarz(h);
    ASSERT_TRUE(h.playDealInPlace());
    EXPECT_TRUE(s.bockDeal);
    EXPECT_EQ(s.scoreHistory[4], 2 * 168) << players;
    EXPECT_EQ(s.scoreHistory[4 + 4], 2 * 168) << players;
    EXPECT_EQ(s.bockDeals, 1 + players) << players;  // one deal used up, a round added
    EXPECT_EQ(s.bockMarks & 1U, 1U) << players;      // the score card marks the hand
  }
}

TEST(Bock, WithoutBockRoundsTheSameGameCountsOnce) {
  DriverHarness h;
  GameState& s = h.state;
  s.seriesEnd = 96;
  s.bockDeals = 2;  // left over; the house rule is off
  humanPlaysGrandSchwarz(h);
  ASSERT_TRUE(h.playDealInPlace());
  EXPECT_EQ(s.scoreHistory[4], 168);
  EXPECT_EQ(s.bockDeals, 2);
  EXPECT_EQ(s.bockMarks, 0U);
}

TEST(Bock, ADealThrownInUsesUpItsBockDeal) {
  DriverHarness h;
  GameState& s = h.state;
  s.houseRules.bock = true;
  s.seriesEnd = 96;
  s.bockDeals = 3;
  h.setDeal(1, "DK DQ D9 HK HQ H8 SK SQ S8 CK", "", "DT D8 HT H9 ST S9 CQ C9 C8 C7", "CJ SJ HJ DJ CA CT HA SA DA H7",
            "D7 S7");
  h.bids.push_back(test::passBid());
  ASSERT_TRUE(h.playDealInPlace());
  EXPECT_LT(s.bidValue, 18);
  EXPECT_TRUE(s.bockDeal);
  EXPECT_EQ(s.bockDeals, 2);
  EXPECT_EQ(s.bockMarks, 0U);  // no hand in the history
}

TEST(Bock, TheEndOfASeriesDropsTheRoundsOwed) {
  DriverHarness h;
  GameState& s = h.state;
  s.houseRules.bock = true;
  s.seriesEnd = 40;
  s.dealCount = 20;
  s.bockDeals = 5;
  s.bockMarks = 1;
  EXPECT_FALSE(prepareDeal(h.driver));
  EXPECT_EQ(s.bockDeals, 0);
  EXPECT_FALSE(s.bockDeal);
  EXPECT_EQ(s.bockMarks, 2U);  // moved on with the history's series-end line
}

TEST(Bock, TheRoundsOwedAreKeptWithTheSeriesBesideItsFile) {
  // What is kept at each stage of a Bock deal that earned a round of three.
  GameState s;
  s.houseRules.bock = true;
  s.bockDeal = true;
  s.bockDeals = 5;  // the deal in play, two more, and the round it earned
  s.bockMarks = 2;
  EXPECT_EQ(bockDealsToKeep(s, DealStage::InPlay), 5);
  EXPECT_EQ(bockDealsToKeep(s, DealStage::Scored), 4);
  EXPECT_EQ(bockMarksToKeep(s, DealStage::InPlay), 2U);
  EXPECT_EQ(bockMarksToKeep(s, DealStage::Scored), 5U);

  test::TempDir folder;
  const std::string series = folder.file(kKeptSeriesFile);
  EXPECT_EQ(readKeptBock(series), KeptBock{});  // no file: nothing owed
  ASSERT_FALSE(writeKeptBock(series, {4, 5U}));
  EXPECT_EQ(readKeptBock(series), (KeptBock{4, 5U}));
  ASSERT_FALSE(writeKeptSeries(series, HandRecordBytes{}));
  removeKeptSeries(series);
  EXPECT_EQ(readKeptBock(series), KeptBock{});

  ASSERT_FALSE(writeKeptBock(series, {3, 0U}));
  ASSERT_FALSE(writeKeptBock(series, {}));  // nothing owed: the file goes
  EXPECT_FALSE(std::filesystem::exists(folder.file(kKeptBockFile)));

  for (const char* damaged : {"bock-deals -1\n", "bock-deals x\n", "bock-deals 99999999999\n"}) {
    ASSERT_FALSE(writeFileSafely(folder.file(kKeptBockFile), damaged));
    EXPECT_EQ(readKeptBock(series), KeptBock{}) << damaged;
  }
}

}  // namespace
}  // namespace skat
