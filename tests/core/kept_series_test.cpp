// Keeping a series that the program ends in the middle of: which record is
// kept at each stage of a deal, that a finished series is never kept, and
// the file in the data folder.
#include <gtest/gtest.h>

#include "driver/deal.h"
#include "driver/load_hand.h"
#include "driver/series.h"
#include "storage/data_folder.h"
#include "storage/series_file.h"
#include "support/driver_harness.h"
#include "support/temp_dir.h"

namespace skat {
namespace {

using test::DriverHarness;

// A state in the middle of a series of 48 deals: the fourth deal, scores.
GameState seriesInProgress() {
  GameState s;
  s.playerCount = 3;
  s.seriesEnd = 96;
  s.middlehandSeat = 1;
  DeterministicRandom random(9);
  newDeal(s, random);
  s.dealCount = 4;
  const int scores[] = {0, 48, 0, -23, 96};
  for (int seat = 1; seat <= kSeats; ++seat) s.scoreHistory[seat] = s.scoreHistory[seat + 4] = scores[seat];
  return s;
}

TEST(KeptSeries, AHandInPlayIsKeptAsDealtWithTheScoresBeforeIt) {
  const GameState s = seriesInProgress();
  DeterministicRandom random(1);
  const auto kept = seriesToKeep(s, DealStage::InPlay, random);
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, encodeHandRecord(recordOfCurrentHand(s)));
}

TEST(KeptSeries, AfterAHandTheNextDealIsKeptWithTheScoresAfterIt) {
  GameState s = seriesInProgress();
  s.scoreHistory[4] = 120;  // the hand just scored; the history not yet moved on
  DeterministicRandom random(1);
  const auto kept = seriesToKeep(s, DealStage::Scored, random);
  ASSERT_TRUE(kept);
  const HandRecord record = decodeHandRecord(*kept);
  EXPECT_FALSE(validateHandRecord(record));
  EXPECT_NE(record.hands, s.dealtHands);  // a new deal
  EXPECT_EQ(s.middlehandSeat, 3);
  EXPECT_EQ(record.middlehandSeat, 4);  // moved on
  EXPECT_EQ(record.scoreHistory[4], 120);
  EXPECT_EQ(record.scoreHistory[8], 120);
  EXPECT_EQ(record.scoreHistory[12], 96);
  EXPECT_EQ(record.dealCount, 5);

  // Loaded and counted, it is the fifth deal.
  GameState loaded;
  loaded.playerCount = 3;
  ASSERT_FALSE(applyHandRecord(loaded, *kept));
  EXPECT_EQ(loaded.dealCount + 1, 5);
  EXPECT_EQ(loaded.scoreHistory[4], 120);
}

TEST(KeptSeries, NothingIsKeptBeforeTheFirstDealOrOnceTheSeriesIsDecided) {
  struct Case {
    const char* name;
    int dealCount;
    int seriesEnd;
    int declarer;
    int declarerScore;
    DealStage stage;
  };
  const Case cases[] = {
      {"no deal counted", 0, 96, 0, 0, DealStage::BeforeDeal},
      {"last of 48 deals over", 48, 96, 0, 0, DealStage::Over},
      {"last of 48 deals scored", 48, 96, 0, 0, DealStage::Scored},
      {"target 100 reached", 7, 201, 1, 104, DealStage::Over},
  };
  for (const Case& c : cases) {
    GameState s = seriesInProgress();
    s.dealCount = c.dealCount;
    s.seriesEnd = c.seriesEnd;
    s.declarerSeat = c.declarer;
    if (c.declarer != 0) s.scoreHistory[c.declarer] = c.declarerScore;
    DeterministicRandom random(1);
    EXPECT_FALSE(seriesToKeep(s, c.stage, random)) << c.name;
  }
  // The last deal still in play is kept: it has not been scored yet.
  GameState s = seriesInProgress();
  s.dealCount = 48;
  DeterministicRandom random(1);
  EXPECT_TRUE(seriesToKeep(s, DealStage::InPlay, random));
}

TEST(KeptSeries, TheFileIsWrittenAtTheEndAndRemovedWhenTheSeriesEnds) {
  test::TempDir data;
  const std::string path = data.file(kKeptSeriesFile);
  DriverHarness h;
  h.driver.options.dataFolder = data.folder();
  h.state.seriesEnd = 4;  // two deals
  h.setDeal(1, "DK DQ D9 HK HQ H8 SK SQ S8 H7", "", "DT D8 HT H9 ST S9 CQ C9 C8 C7", "CJ SJ HJ DJ CA CT CK HA SA DA",
            "D7 S7");
  h.bids.push_back(test::offer(18));

  // Before the first deal is counted a series kept earlier stays.
  test::writeFile(path, "earlier");
  EXPECT_FALSE(keepSeriesAtEnd(h.driver, h.random));
  EXPECT_EQ(test::readFile(path), "earlier");

  ASSERT_TRUE(h.playDealInPlace());
  EXPECT_EQ(h.driver.progress.dealStage, DealStage::Over);
  EXPECT_FALSE(keepSeriesAtEnd(h.driver, h.random));
  const KeptSeriesRead kept = readKeptSeries(path);
  ASSERT_TRUE(kept.record);
  EXPECT_EQ(decodeHandRecord(*kept.record).dealCount, 2);
  EXPECT_EQ(decodeHandRecord(*kept.record).scoreHistory[4], h.state.scoreHistory[4]);

  // The series ends (its second deal played): the kept file goes with it.
  h.state.dealCount = 2;
  EXPECT_FALSE(prepareDeal(h.driver));
  EXPECT_EQ(h.state.dealCount, 0);
  EXPECT_FALSE(fileExists(path));
}

TEST(KeptSeries, ADamagedFileIsReportedWithItsReason) {
  test::TempDir data;
  const std::string path = data.file(kKeptSeriesFile);
  EXPECT_FALSE(readKeptSeries(path).record);
  EXPECT_FALSE(readKeptSeries(path).problem);  // none kept
  for (const std::string& content : {std::string(), std::string(216, '\x01') + "\r\n", std::string(400, 'x')}) {
    test::writeFile(path, content);
    const KeptSeriesRead read = readKeptSeries(path);
    EXPECT_FALSE(read.record);
    EXPECT_TRUE(read.problem) << content.size();
  }
}

}  // namespace
}  // namespace skat
