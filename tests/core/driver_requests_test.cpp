// Loading saved hands, the error trap and Kontra through the driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <stdexcept>

#include "driver/computer_declarer_call.h"
#include "driver/error_trap.h"
#include "driver/hand_saving.h"
#include "driver/kontra.h"
#include "driver/load_hand.h"
#include "storage/error_log.h"
#include "support/driver_harness.h"
#include "support/temp_dir.h"

namespace skat {
namespace {

using test::DriverHarness;

// The three hands and kSkat together are the 32 cards of the pack, without a duplicate. kStrong
// holds the four jacks and the four aces, so placing it decides which seat has the good game.
const char* const kWeak1 = "DK DQ D9 HK HQ H8 SK SQ S8 H7";
const char* const kWeak3 = "DT D8 HT H9 ST S9 CQ C9 C8 C7";
const char* const kStrong = "CJ SJ HJ DJ CA CT CK HA SA DA";
const char* const kSkat = "D7 S7";

// The kept record stands in for a saved file: the load uses it up, puts the same cards and
// middlehand back and opens no dialog. False from playDealInPlace means here that the deal was
// given up for the load.
TEST(LoadHand, ReplayRecordRestartsTheSameDealFromItsBidding) {
  DriverHarness h;
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  h.state.dealCount = 5;
  h.state.scoreHistory[3] = 24;
  keepHandForReplay(h.state);
  const auto dealt = h.state.dealtHands;
  // The human asks for the replay while it is to bid.
  h.bids.push_back([](GameState& s) { s.loadRequested = true; });
  EXPECT_FALSE(h.playDealInPlace());
  EXPECT_TRUE(h.state.replayRecord.empty());
  EXPECT_EQ(h.state.dealtHands, dealt);
  EXPECT_EQ(h.state.middlehandSeat, 1);
  EXPECT_EQ(h.state.dealCount, 4);  // counted again when the hand is shown
  EXPECT_EQ(h.state.scoreHistory[3], 24);
  EXPECT_FALSE(h.logged("load dialog"));
}

// The first call plays and scores the hand, then the replay request takes that score back. The
// second call scores it again, and the result must look as if the hand had been played once.
TEST(LoadHand, ReplayFromTheEndOfHandReviewCountsTheHandOnce) {
  DriverHarness h;
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  h.state.dealCount = 5;
  // Seat 4 starts with 40 at index 4 and at index 8. One scoring moves the 40 on from 8 to 12,
  // which the checks at the end look for.
  for (int seat = 1; seat <= kSeats; ++seat) h.state.scoreHistory[seat] = h.state.scoreHistory[seat + 4] = 10 * seat;
  h.bids = {test::offer(18), test::offer(18)};  // the human declares, and again in the replay
  bool replayed = false;
  // inner copies the harness's own handler before the assignment replaces it. Calling
  // h.table.onHumanTurn from inside the lambda would call the lambda itself without end.
  h.table.onHumanTurn = [&h, &replayed, inner = h.table.onHumanTurn](HumanTurn turn) {
    // The replayed hand reaches EndOfHand as well; without the flag it would ask for a replay
    // again and never finish.
    if (turn == HumanTurn::EndOfHand && !replayed) {
      // "Replay This Hand" from the review menu, which then closes.
      replayed = true;
      h.state.tableMode = kModeReviewMenuOpen;
      keepHandForReplay(h.state);
      h.state.loadRequested = true;
      h.state.tableMode = kModeReviewAgain;
    }
    inner(turn);
  };
  EXPECT_FALSE(h.playDealInPlace());
  EXPECT_EQ(h.state.scoreHistory[4], 40);  // back to the scores before the hand
  // The record was kept when the count was already 6, and the load goes back by one to 5. The
  // replay then counts up to 6 again.
  EXPECT_EQ(h.state.dealCount, 5);
  ASSERT_TRUE(h.playDealInPlace());
  const int once = h.state.scoreHistory[4] - 40;
  EXPECT_GT(once, 0);
  EXPECT_EQ(h.state.scoreHistory[8], 40 + once);
  EXPECT_EQ(h.state.scoreHistory[12], 40);
  EXPECT_EQ(h.state.dealCount, 6);
}

TEST(LoadHand, TheLoadedHandIsDrawnWholeBeforeItsBidding) {
  DriverHarness h;
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  keepHandForReplay(h.state);
  h.bids.push_back([](GameState& s) { s.loadRequested = true; });
  EXPECT_FALSE(h.playDealInPlace());
  // The load leaves the table cleared; the restored deal draws it whole
  // (fans, the human's hand) before anything else is shown.
  h.table.log.clear();
  h.bids.push_back(test::passBid());
  h.playDealInPlace();
  ASSERT_FALSE(h.table.log.empty());
  EXPECT_EQ(h.table.log.front(), "redraw 0 1");
}

// Unlike a load that succeeds, a cancelled one stays inside the same playDealInPlace call, which
// therefore uses up both scripted bids.
TEST(LoadHand, CancelledAfterTheBiddingRunsTheBiddingAgain) {
  DriverHarness h;
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  // An empty name is how the dialog reports a cancel.
  h.table.onChooseSavedHand = [] { return std::string(); };
  h.bids.push_back([](GameState& s) { s.loadRequested = true; });
  h.bids.push_back(test::passBid());
  h.playDealInPlace();
  EXPECT_TRUE(h.logged("load dialog"));
  EXPECT_EQ(h.table.scrollMessages.back(), h.state.text(43));  // the same deal bid again and thrown in
  EXPECT_TRUE(h.bids.empty());
}

// The count goes from 3 to 4 once and must stay there, although the load request and the main menu
// request each start the bidding afresh. The bid line shows half of seriesEnd, 96 / 2 = 48.
TEST(LoadHand, CancelledLoadKeepsTheDealsNumber) {
  DriverHarness h;
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  h.state.seriesEnd = 96;
  h.state.dealCount = 3;
  h.table.onChooseSavedHand = [] { return std::string(); };
  h.bids.push_back([](GameState& s) { s.loadRequested = true; });
  h.bids.push_back([](GameState& s) { s.mainMenuRequested = true; });
  h.bids.push_back(test::passBid());
  h.playDealInPlace();
  EXPECT_EQ(h.state.dealCount, 4);
  std::vector<std::string> lines;
  for (const std::string& entry : h.table.log)
    if (entry.rfind("bid line: ", 0) == 0) lines.push_back(entry);
  const std::string deal4 = "bid line: " + h.state.text(117) + "4" + h.state.text(118) + "48" + h.state.text(119);
  // Before the bidding, after the cancelled load and after the main menu.
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) EXPECT_EQ(line, deal4);
}

// The request comes when the human should play a card. After the cancel that turn is waited for
// again, so the hand is played out and the call returns true.
TEST(LoadHand, CancelledDuringTheHumansTurnGoesOnWaiting) {
  DriverHarness h;
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  h.bids.push_back(test::offer(18));
  h.table.onChooseSavedHand = [] { return std::string(); };
  h.cards.push_back([](GameState& s) { s.loadRequested = true; });
  ASSERT_TRUE(h.playDealInPlace());
  EXPECT_TRUE(h.logged("load dialog"));
  // Seat 2 has no cards in this deal, so the other three seats must share the ten tricks.
  EXPECT_EQ(h.state.tricksWon[1] + h.state.tricksWon[3] + h.state.tricksWon[4], 10);
}

// A damaged file is not treated like a cancel: the running series is dropped with its 120 points
// and nine deals, and the old deal is not bid again.
TEST(LoadHand, DamagedFileStartsANewSeriesAfterTheMessage) {
  DriverHarness h;
  test::TempDir dir;
  test::writeFile(dir.file("broken"), std::string(100, '\x07'));
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  h.state.scoreHistory[1] = 120;
  h.state.dealCount = 9;
  h.table.onChooseSavedHand = [&] { return dir.file("broken"); };
  h.bids.push_back([](GameState& s) { s.loadRequested = true; });
  EXPECT_FALSE(h.playDealInPlace());
  EXPECT_TRUE(h.logged(std::string("message box: ") + kLoadProblemTitle + ": " + kLoadProblemText));
  EXPECT_EQ(h.state.scoreHistory[1], 0);
  EXPECT_EQ(h.state.dealCount, 0);
}

TEST(LoadHand, SavedHandFileLoadsThroughTheDialog) {
  DriverHarness h;
  test::TempDir dir;
  h.setDeal(4, kWeak1, "", kStrong, kWeak3, kSkat);
  const auto saved = saveHandToNamedFile(h.state, dir.folder(), "  friday ");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->text, h.state.text(96));
  // A saved hand returns a message with text 96 and loses the blanks around its name, a name of
  // blanks alone returns nothing, and a name that leads out of the folder returns a message with
  // another title and writes no file there.
  EXPECT_FALSE(saveHandToNamedFile(h.state, dir.folder(), "   "));
  EXPECT_EQ(saveHandToNamedFile(h.state, dir.folder(), "../escape")->title, "them's the breaks");
  EXPECT_FALSE(std::filesystem::exists(dir.folder() + "../escape"));

  DriverHarness other;
  // This deal differs on purpose, so that middlehand 4 and the strong hand in seat 3 can only have
  // come from the file.
  other.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  other.table.onChooseSavedHand = [&] { return dir.file("friday"); };
  other.bids.push_back([](GameState& s) { s.loadRequested = true; });
  EXPECT_FALSE(other.playDealInPlace());
  EXPECT_EQ(other.state.middlehandSeat, 4);
  EXPECT_EQ(test::handString(other.state, 3), test::handString(h.state, 3));
}

// An exception from the human's turn must come out of runGame as return value 1, after a message
// box and a log. std::out_of_range is reported as error 9 with the exception's own text added.
TEST(ErrorTrap, FailureWritesTheLogAndEndsTheProgram) {
  DriverHarness h;
  test::TempDir dir;
  h.driver.options.programFolder = SKAT_PROGRAM_FOLDER;
  h.driver.options.dataFolder = dir.folder();
  h.driver.options.computerPlaysSeat4 = false;
  h.table.onHumanTurn = [](HumanTurn) { throw std::out_of_range("slot 11"); };
  std::string shown;
  h.table.onMessageBox = [&](const std::string& title, const std::string& text, GameDialogs::Buttons) {
    if (title == "Nobody's Perfect") shown = text;
    return GameDialogs::Answer::Ok;
  };
  EXPECT_EQ(runGame(h.driver), 1);
  // The comparison stops before the line number, so the test does not depend on where the failure
  // is reported from.
  EXPECT_EQ(shown.rfind("error 9 (Subscript out of range: slot 11) at line ", 0), 0u) << shown;
  EXPECT_NE(shown.find(dir.folder() + "skat.err"), std::string::npos);
  EXPECT_NE(shown.find(h.driver.options.supportEmail), std::string::npos);
  EXPECT_EQ(test::readFile(dir.file("skat.err")).rfind("error 9 at line ", 0), 0u);
}

// std::bad_alloc takes a way of its own: the message has other words and no log is written, though
// the data folder is set as in the test above.
TEST(ErrorTrap, OutOfMemoryEndsWithoutALog) {
  DriverHarness h;
  test::TempDir dir;
  h.driver.options.programFolder = SKAT_PROGRAM_FOLDER;
  h.driver.options.dataFolder = dir.folder();
  h.table.onHumanTurn = [](HumanTurn) { throw std::bad_alloc(); };
  std::string shown;
  h.table.onMessageBox = [&](const std::string&, const std::string& text, GameDialogs::Buttons) {
    shown = text;
    return GameDialogs::Answer::Ok;
  };
  EXPECT_EQ(runGame(h.driver), 1);
  EXPECT_EQ(shown.rfind("Not enough MEMORY to run line ", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(dir.file("skat.err")));
}

TEST(ErrorTrap, SendErrorInfoWritesTheLogAndGoesOn) {
  DriverHarness h;
  test::TempDir dir;
  h.driver.options.dataFolder = dir.folder();
  sendErrorInfo(h.driver);
  EXPECT_TRUE(h.loggedPrefix("message box: Many thanks: An error log file has been created"));
  EXPECT_EQ(test::readFile(dir.file("skat.err")).rfind("error 0 at line 0 of main module, ver 214", 0), 0u);
}

// Kontra after a declaration by seat `declarer` in the given game.
struct KontraCase {
  const char* name;
  int bidStyle;
  const char* seat1;
  const char* seat3;
  int trumpSuit;
  int gameFlags;
  int declarer;
  // 1 means that Kontra is open but not said, 3 that it was said, 7 that Re followed.
  int kontraState;  // expected afterwards
  int sayer;        // seat that said Kontra, 0 for none
};

// Seat 4 declares, so seats 1 and 3 are the computer defenders. HJ DJ C7 C8 C9 are enough for
// Kontra in style 1 but not in style 0, where CQ as a sixth trump tips it.
TEST(Kontra, ComputerDefendersByTheirTrumps) {
  const KontraCase cases[] = {
      {"five trumps, standard style", 1, "HJ DJ C7 C8 C9 H7 H8 H9 S7 S8", "", kClubs, kKindSuit, 4, 3, 1},
      {"five trumps, conservative", 0, "HJ DJ C7 C8 C9 H7 H8 H9 S7 S8", "", kClubs, kKindSuit, 4, 1, 0},
      {"six trumps, conservative", 0, "HJ DJ C7 C8 C9 CQ H8 H9 S7 S8", "", kClubs, kKindSuit, 4, 3, 1},
      {"both would: the lower seat says it", 1, "HJ DJ C7 C8 C9 H7 H8 H9 S7 S8", "CJ SJ CT CQ CK D7 D8 D9 S9 ST",
       kClubs, kKindSuit, 4, 3, 1},
      {"three jacks in Grand", 1, "CJ HJ DJ C8 C9 H7 H8 H9 S7 S8", "", kGrandTrumps, kKindGrand, 4, 3, 1},
      {"never in Null", 2, "CJ HJ DJ SJ C9 H7 H8 H9 S7 S8", "", 0, kKindNull, 4, 1, 0},
  };
  for (const KontraCase& c : cases) {
    DriverHarness h;
    GameState& s = h.state;
    s.bidStyle = c.bidStyle;
    test::setHand(s, 1, c.seat1);
    test::setHand(s, 3, c.seat3);
    s.kontraState = 1;
    s.bidValue = 18;
    test::declare(s, c.declarer, c.trumpSuit, c.gameFlags);
    runKontraAndRe(h.driver);
    EXPECT_EQ(s.kontraState, c.kontraState) << c.name;
    if (c.sayer != 0) {
      ASSERT_FALSE(h.table.scrollMessages.empty()) << c.name;
      EXPECT_EQ(h.table.scrollMessages[0], s.playerNames[c.sayer] + s.text(29)) << c.name;
    }
  }
}

// Index of the first log line, or the log's size.
std::size_t logIndex(const DriverHarness& h, const std::string& line) {
  std::size_t i = 0;
  while (i < h.table.log.size() && h.table.log[i] != line) ++i;
  // A missing line gives the log's size, so a check that one line comes before another fails when
  // the first is missing. The second line needs a check of its own that it is there.
  return i;
}

TEST(Kontra, BidLineIsRedrawnBeforeTheComputersKontraIsTold) {
  DriverHarness h;
  GameState& s = h.state;
  test::setHand(s, 1, "HJ DJ C7 C8 C9 CQ H8 H9 S7 S8");
  s.kontraState = 1;
  s.bidValue = 18;
  test::declare(s, 4, kClubs, kKindSuit);
  runKontraAndRe(h.driver);
  const std::size_t told = logIndex(h, "scroll: " + s.playerNames[1] + s.text(29));
  ASSERT_LT(told, h.table.log.size());
  EXPECT_LT(logIndex(h, "redraw 3 1"), told);
}

// The declarer is set by hand, without any bidding. The changed name shows that the prefix comes
// from playerNames.
TEST(ComputerDeclarer, MessagesNameTheDeclarerOverTheRedrawnBidLine) {
  DriverHarness h;
  GameState& s = h.state;
  h.setDeal(1, kWeak1, "", kStrong, kWeak3, kSkat);
  s.declarerSeat = 3;
  s.bidValue = 18;
  s.playerNames[3] = "Sam";
  runComputerDeclarer(h.driver);
  ASSERT_FALSE(h.table.scrollMessages.empty());
  for (const std::string& message : h.table.scrollMessages) EXPECT_EQ(message.rfind("Sam: ", 0), 0u) << message;
  EXPECT_LT(logIndex(h, "redraw 3 1"), logIndex(h, "scroll: " + h.table.scrollMessages[0]));
}

TEST(Kontra, ComputerDeclarerAnswersWithRe) {
  // The two runs differ in the score alone: 71 brings Re and 70 does not. The score is written
  // straight into the state, so the test meets the limit exactly whatever the hand would be rated.
  for (const auto& [score, expected] : {std::pair{71, 7}, std::pair{70, 3}}) {
    DriverHarness h;
    GameState& s = h.state;
    test::setHand(s, 1, "CJ SJ HJ CA CT CK CQ C9 D7 D8");
    s.kontraState = 3;  // the human said Kontra
    s.bidValue = 18;
    s.seatEvaluationScore[1] = score;
    test::declare(s, 1, kClubs, kKindSuit);
    runKontraAndRe(h.driver);
    EXPECT_EQ(s.kontraState, expected) << score;
  }
}

TEST(Kontra, HumanReOfferAndClosing) {
  DriverHarness h;
  GameState& s = h.state;
  s.kontraState = 3;
  s.bidValue = 20;
  s.displayDelay = 1;
  test::declare(s, 4, kHearts, kKindSuit);
  // onYield runs while runKontraAndRe waits. The click is made only once the button is up, so
  // state 7 at the end also shows that the human was offered Re.
  h.table.onYield = [&] {
    if (h.table.kontraOffered && s.kontraState == 3) s.kontraState = 7;  // the human clicks ReKontra
  };
  runKontraAndRe(h.driver);
  EXPECT_TRUE(h.logged("kontra button: ReKontra"));
  EXPECT_EQ(s.kontraState, 7);
  EXPECT_FALSE(h.table.kontraOffered);
}

TEST(Kontra, ButtonClicks) {
  struct Case {
    int state;
    int declarer;
    bool counts;
    int after;
  };
  // The human is seat 4. As defender a click turns 1 into 3, as declarer 3 into 7. A declarer
  // cannot say Kontra to the own game, state 0 does not allow it, and after 7 nothing is left to
  // say; such clicks leave the state alone.
  const Case cases[] = {
      {1, 1, true, 3}, {3, 4, true, 7}, {1, 4, false, 1}, {0, 1, false, 0}, {7, 4, false, 7},
  };
  for (const Case& c : cases) {
    GameState s;
    s.kontraState = c.state;
    s.declarerSeat = c.declarer;
    EXPECT_EQ(kontraClicked(s), c.counts) << c.state << " " << c.declarer;
    EXPECT_EQ(s.kontraState, c.after);
  }
}

// Null Ouvert is worth 46, and Kontra doubles it to 92.
TEST(Kontra, DeclaredValueOfANullOuvertAfterKontra) {
  GameState s;
  s.declarerSeat = 1;
  s.gameFlags = kKindNullOuvert | kFlagOuvert;
  s.kontraState = 3;
  computeDeclaredValue(s);
  EXPECT_EQ(s.declaredValue, 92);
  EXPECT_EQ(kontraFactor(s), 2);
}

TEST(Kontra, HumanWhoSitsOutIsNotOffered) {
  DriverHarness h(4);
  // Kontra is switched on and open, so these settings are not what keeps the button away.
  h.state.kontraOption = 1;
  h.state.kontraState = 1;
  // Middlehand 2: the human (seat 4) sits out.
  h.setDeal(2, kStrong, "DT D8 HT H9 ST S9 CQ C9 C8 H7", "DK DQ D9 HK HQ H8 SK SQ S8 C7", "", kSkat);
  // If the human were in the game, a missing button would say nothing about sitting out, so the
  // deal is checked first.
  ASSERT_EQ(h.state.sitOutSeat, kHumanSeat);
  h.playDealInPlace();
  EXPECT_FALSE(h.loggedPrefix("kontra button"));
}

}  // namespace
}  // namespace skat
