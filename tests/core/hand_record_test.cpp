/*
 * Checks the fixed-size byte record of one dealt hand, from taking it out of a game state to
 * loading it again. Most tests follow one path: a deal is made, recordOfCurrentHand and
 * encodeHandRecord turn it into bytes, and applyHandRecord or decodeHandRecord reads them back, at
 * times by way of a file. applyHandRecord and validateHandRecord return something true when they
 * refuse a record, while readHandRecordFile returns nothing.
 */
#include "storage/hand_record.h"

#include <gtest/gtest.h>

#include <optional>

#include "driver/deal.h"
#include "driver/load_hand.h"
#include "support/driver_harness.h"
#include "support/hand_builder.h"
#include "support/temp_dir.h"

namespace skat {
namespace {

// newDeal moves the middlehand on from the seat already in the state, so a first one has to be
// chosen before it.
GameState dealtState(int players, std::uint32_t seed) {
  GameState state;
  state.playerCount = players;
  DeterministicRandom random(seed);
  chooseFirstMiddlehand(state, random);
  newDeal(state, random);
  return state;
}

// A score is stored high byte first with 10000 added, which keeps it positive: 120 becomes 10120 =
// 39 * 256 + 136. As -9999 is stored as 1, the value 0 is left for the series end mark.
TEST(HandRecord, ScoreBytes) {
  struct Case {
    int score;
    std::uint8_t high;
    std::uint8_t low;
  };
  const Case cases[] = {{-9999, 0, 1}, {9999, 78, 31}, {120, 39, 136}, {kSeriesEndMark, 0, 0}};
  for (const Case& c : cases) {
    HandRecord record;
    record.scoreHistory[1] = c.score;
    const HandRecordBytes bytes = encodeHandRecord(record);
    EXPECT_EQ(bytes[133], c.high) << c.score;
    EXPECT_EQ(bytes[134], c.low) << c.score;
    EXPECT_EQ(decodeHandRecord(bytes).scoreHistory[1], c.score);
  }
}

TEST(HandRecord, DealCounterIsStoredLowByteFirstAndReadBackOneLess) {
  GameState state = dealtState(4, 1);
  // 300 is stored as 44 and 1, since 300 = 1 * 256 + 44. A loaded deal is counted again when it is
  // played, so loading takes one off, and a stored 0 comes back as -1.
  for (int count : {0, 1, 300, kMaxDealCount}) {
    state.dealCount = count;
    const HandRecordBytes bytes = encodeHandRecord(recordOfCurrentHand(state));
    EXPECT_EQ(bytes[214], count % 256);
    EXPECT_EQ(bytes[215], count / 256);
    GameState loaded;
    loaded.playerCount = 4;
    ASSERT_FALSE(applyHandRecord(loaded, bytes));
    EXPECT_EQ(loaded.dealCount, count - 1);
  }
}

TEST(HandRecord, RoundTripRestoresTheDeal) {
  test::TempDir dir;
  for (int players : {3, 4}) {
    GameState state = dealtState(players, 17);
    state.scoreHistory[1] = 48;
    state.scoreHistory[4] = -120;
    state.scoreHistory[5] = kSeriesEndMark;
    state.dealCount = 12;
    const std::string path = dir.file("hand" + std::to_string(players));
    ASSERT_TRUE(writeHandRecordFile(path, encodeHandRecord(recordOfCurrentHand(state))));
    EXPECT_EQ(test::readFile(path).size(), kHandRecordSize + 2);

    const auto bytes = readHandRecordFile(path);
    ASSERT_TRUE(bytes);
    GameState loaded;
    loaded.playerCount = players;
    ASSERT_FALSE(applyHandRecord(loaded, *bytes));
    EXPECT_EQ(loaded.handRank, state.handRank);
    EXPECT_EQ(loaded.handSuit, state.handSuit);
    EXPECT_EQ(loaded.middlehandSeat, state.middlehandSeat);
    EXPECT_EQ(loaded.sitOutSeat, state.sitOutSeat);
    EXPECT_EQ(loaded.dealCount, 11);
    for (int entry = 1; entry <= kRecordScoreEntries; ++entry)
      EXPECT_EQ(loaded.scoreHistory[entry], state.scoreHistory[entry]);
  }
}

TEST(HandRecord, FourPlayerHandLoadsIntoThreePlayerGame) {
  GameState state = dealtState(4, 3);
  // Find a deal where seat 2 plays and some other seat sits out.
  DeterministicRandom random(3);
  while (state.sitOutSeat == 2) newDeal(state, random);
  // In the three-player game seat 2 sits out, so its cards have to move to the seat that was empty
  // in the saved deal. With seat 2 as middlehand, that role has to move as well, here to seat 3.
  state.middlehandSeat = 2;
  recordDealtHands(state);
  const int sitOut = state.sitOutSeat;
  const std::string seatTwo = test::handString(state, 2);

  GameState loaded;
  loaded.playerCount = 3;
  ASSERT_FALSE(applyHandRecord(loaded, encodeHandRecord(recordOfCurrentHand(state))));
  EXPECT_EQ(loaded.sitOutSeat, 2);
  EXPECT_EQ(loaded.middlehandSeat, 3);
  EXPECT_EQ(test::handString(loaded, sitOut), seatTwo);
  EXPECT_EQ(test::handString(loaded, 2), "");
}

// A hand settled through the driver: the record taken in the end-of-hand
// review is the record of the hand as it was played, in the middle of a
// series and as the first hand after a series ended.
TEST(HandRecord, SavedInTheEndOfHandReviewKeepsTheScoresBeforeTheHand) {
  for (const bool opensSeries : {false, true}) {
    test::DriverHarness h;
    h.setDeal(1, "DK DQ D9 HK HQ H8 SK SQ S8 H7", "", "DT D8 HT H9 ST S9 CQ C9 C8 C7", "CJ SJ HJ DJ CA CT CK HA SA DA",
              "D7 S7");
    h.bids.push_back(test::offer(18));  // the human declares and wins
    h.state.seriesEnd = 96;
    h.state.dealCount = 3;
    const int scores[][4] = {{48, 0, -23, 96}, {12, 0, 36, -24}};
    // Each deal takes four entries, one per seat, newest first. Entries 1 to 4 start out equal to
    // 5 to 8, as they are before a hand is scored.
    for (int seat = 1; seat <= kSeats; ++seat) {
      h.state.scoreHistory[seat] = h.state.scoreHistory[seat + 4] = scores[0][seat - 1];
      h.state.scoreHistory[seat + 8] = scores[1][seat - 1];
    }
    if (opensSeries) {
      h.state.scoreHistory[1] = kSeriesEndMark;
      // Runs from the top down so that each entry is copied before it is overwritten. The mark put
      // in entry 1 ends up in entry 5, just behind the zeros of the new series.
      for (int i = kScoreHistorySize - 4; i >= 1; --i) h.state.scoreHistory[i + 4] = h.state.scoreHistory[i];
      for (int seat = 1; seat <= kSeats; ++seat) h.state.scoreHistory[seat] = 0;
    }
    std::optional<HandRecordBytes> inPlay;
    std::optional<HandRecordBytes> inReview;
    // The handler already in place is copied into inner before it is replaced, so it still answers
    // each turn after the records are taken.
    h.table.onHumanTurn = [&h, &inPlay, &inReview, inner = h.table.onHumanTurn](HumanTurn turn) {
      if (turn == HumanTurn::Bid) inPlay = encodeHandRecord(recordOfCurrentHand(h.state));
      if (turn == HumanTurn::EndOfHand) {
        for (int mode : {kModeReviewMenuOpen, kModeReviewAgain}) {
          h.state.tableMode = mode;
          const HandRecordBytes record = encodeHandRecord(recordOfCurrentHand(h.state));
          EXPECT_TRUE(!inReview || *inReview == record) << mode;
          inReview = record;
        }
        h.state.tableMode = kModePlaying;  // the window closes
      }
      inner(turn);
    };
    ASSERT_TRUE(h.playDealInPlace()) << opensSeries;
    ASSERT_TRUE(inPlay && inReview) << opensSeries;
    // If the hand had not been scored, the two records would match without proving anything, so
    // the score of seat 4 must have risen.
    EXPECT_GT(h.state.scoreHistory[4], opensSeries ? 0 : 96) << "the hand was scored";
    EXPECT_EQ(*inReview, *inPlay) << opensSeries;
    EXPECT_EQ(decodeHandRecord(*inReview).scoreHistory[4], opensSeries ? 0 : 96) << opensSeries;
  }
}

TEST(HandRecord, DamagedRecordsAreRefusedBeforeAnythingIsApplied) {
  const HandRecordBytes good = encodeHandRecord(recordOfCurrentHand(dealtState(4, 9)));
  auto damaged = [&](auto change) {
    HandRecordBytes bytes = good;
    change(bytes);
    return bytes;
  };
  // The offsets: byte 0 is the middlehand seat, then come blocks of 22 bytes with a rank and suit
  // pair for each of slots 0 to 10, the score of entry 1 is at 133, and the sit-out seat at 213.
  // So 1 + 22 + 4 is the rank of slot 2 in block 1.
  const std::pair<const char*, HandRecordBytes> cases[] = {
      {"all zeros", HandRecordBytes{}},
      {"rank 200", damaged([](HandRecordBytes& b) { b[3] = 200; })},
      {"suit 9", damaged([](HandRecordBytes& b) { b[1 + 22 + 3] = 9; })},
      {"rank 13 in seat 2, slot 0", damaged([](HandRecordBytes& b) { b[1 + 44] = 13; })},
      {"middlehand seat 9", damaged([](HandRecordBytes& b) { b[0] = 9; })},
      {"sit-out seat 0", damaged([](HandRecordBytes& b) { b[213] = 0; })},
      {"duplicate card", damaged([](HandRecordBytes& b) {
         b[1 + 22 + 4] = b[1 + 22 + 2];
         b[1 + 22 + 5] = b[1 + 22 + 3];
       })},
      {"short file", damaged([](HandRecordBytes& b) { std::fill(b.begin() + 100, b.end(), 0); })},
      {"score out of range", damaged([](HandRecordBytes& b) {
         // 255 * 256 + 255 = 65535, which is 55535 once the 10000 is taken off, far above 9999.
         b[133] = 255;
         b[134] = 255;
       })},
  };
  for (const auto& [name, bytes] : cases) {
    GameState state = dealtState(4, 21);
    const auto before = state.handRank;
    EXPECT_TRUE(applyHandRecord(state, bytes)) << name;
    EXPECT_EQ(state.handRank, before) << name;
  }
}

TEST(HandRecord, LongAndMissingFiles) {
  test::TempDir dir;
  const HandRecordBytes good = encodeHandRecord(recordOfCurrentHand(dealtState(4, 2)));
  std::string content(good.begin(), good.end());
  test::writeFile(dir.file("long"), content + "\r\nand more bytes after the record");
  EXPECT_FALSE(readHandRecordFile(dir.file("long")));
  // Nothing or a bare line end may follow the record; the extra text after the line end is what
  // makes the long file fail.
  for (const char* end : {"", "\r\n", "\n"}) {
    test::writeFile(dir.file("exact"), content + end);
    const auto bytes = readHandRecordFile(dir.file("exact"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, good);
  }
  EXPECT_FALSE(readHandRecordFile(dir.file("missing")));
  test::writeFile(dir.file("short"), content.substr(0, 50));
  // A short file still yields bytes; it is validation that refuses them.
  const auto shortBytes = readHandRecordFile(dir.file("short"));
  ASSERT_TRUE(shortBytes);
  EXPECT_TRUE(validateHandRecord(decodeHandRecord(*shortBytes)));
}

TEST(HandRecord, SavedGameNames) {
  for (const char* good : {"my game", " Friday night ", "Skat-Abend 2"})
    EXPECT_TRUE(isValidSavedGameName(good)) << good;
  // Blank names are refused, and so are names with path separators, dots or other characters that
  // are special in file names.
  for (const char* bad : {"", "   ", "../x", "a/b", "a\\b", "c:d", "x*", "what?", "\"q\"", "<a>", "v1.2"})
    EXPECT_FALSE(isValidSavedGameName(bad)) << bad;
  EXPECT_EQ(trimmedName("  my game \t"), "my game");
}

}  // namespace
}  // namespace skat
