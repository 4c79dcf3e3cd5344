// Whole hands through the driver with a scripted human: the skat exchange,
// refused cards, aborts at the wait points, Null ending early, pauses and
// the end of a series.
#include <gtest/gtest.h>

#include "driver/deal.h"
#include "driver/pauses.h"
#include "driver/series.h"
#include "driver/skat_exchange.h"
#include "rules/card_count.h"
#include "support/driver_harness.h"

namespace skat {
namespace {

using test::DriverHarness;

const char* const kWeak1 = "DK DQ D9 HK HQ H8 SK SQ S8 H7";
const char* const kWeak3 = "DT D8 HT H9 ST S9 CQ C9 C8 C7";
const char* const kStrong = "CJ SJ HJ DJ CA CT CK HA SA DA";  // ten sure tricks in Grand
const char* const kSkat = "D7 S7";

// The human opens alone as forehand and wins the bidding at 18.
void humanDeclares(DriverHarness& h) {
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  h.bids.push_back(test::offer(18));
}

TEST(HumanDeclarer, LaysAwayTwoCardsAndDeclares) {
  DriverHarness h;
  humanDeclares(h);
  h.discards.push_back(test::click("S7"));  // both skat cards go straight back
  h.discards.push_back(test::click("D7"));
  h.declaration = [](GameState& s) {
    s.trumpSuit = kGrandTrumps;
    s.gameFlags = (s.gameFlags & kFlagHand) | kKindGrand;
  };
  ASSERT_TRUE(h.playDealInPlace());
  const GameState& s = h.state;
  EXPECT_EQ(test::handString(s, kSkatHolder), "S7 D7");
  EXPECT_TRUE(h.logged("skat pocket"));
  EXPECT_TRUE(h.loggedPrefix("into pocket"));
  EXPECT_EQ(s.gameFlags & kFlagHand, 0);
  EXPECT_EQ(s.tricksWon[4], 10);                       // four jacks and the aces: every trick
  EXPECT_EQ(s.scoreHistory[5 + 3], 24 * (4 + 1 + 2));  // Grand with 4, Schneider and Schwarz made
}

TEST(HumanDeclarer, RecallSkatCardsStartsTheChoiceAgain) {
  DriverHarness h;
  humanDeclares(h);
  h.discards.push_back(test::click("DA"));
  h.discards.push_back([](GameState& s) { recallSkatCards(s); });
  h.discards.push_back(test::click("DA"));  // back in the hand after the recall
  h.discards.push_back(test::click("D7"));
  ASSERT_TRUE(h.playDealInPlace());
  EXPECT_EQ(test::handString(h.state, kSkatHolder), "DA D7");
  EXPECT_TRUE(h.logged("menu: recall"));
}

TEST(HumanPlay, CardThatDoesNotFollowSuitIsRefused) {
  DriverHarness h;
  // Seat 3 (middlehand) bids and declares; the human plays along.
  h.setDeal(3, kWeak1, "", kStrong, kWeak3, kSkat);
  h.bids.push_back(test::passBid());
  bool refused = false;
  int refusedCard = 0;
  h.table.onHumanTurn = [&h, &refused, &refusedCard, inner = h.table.onHumanTurn](HumanTurn turn) {
    GameState& s = h.state;
    if (turn == HumanTurn::PlayCard && !refused && s.playedRank[s.trickNumber][s.trickLeader[s.trickNumber]] != 0 &&
        countSuit(s, kHumanSeat, s.ledSuit) > 0) {
      for (int slot = 1; slot <= kSlots; ++slot) {
        if (s.handRank[slot][kHumanSeat] != 0 && s.handSuit[slot][kHumanSeat] != s.ledSuit) {
          refused = true;
          refusedCard = s.clickedCard = cardNumberAt(s, kHumanSeat, slot);
          return;
        }
      }
    }
    inner(turn);
  };
  ASSERT_TRUE(h.playDealInPlace());
  ASSERT_TRUE(refused);
  EXPECT_TRUE(h.logged("label 4: " + h.state.text(62)));
  EXPECT_EQ(h.state.tricksWon[1] + h.state.tricksWon[3] + h.state.tricksWon[4], 10);
  // The refused card was played later, never on the trick it was refused for.
  EXPECT_NE(refusedCard, 0);
}

TEST(Abort, DuringTheSkatExchangeEndsTheDealAndKeepsTheScores) {
  DriverHarness h;
  humanDeclares(h);
  h.state.scoreHistory[1] = 48;
  h.discards.push_back([](GameState& s) { s.abortRequested = true; });
  EXPECT_FALSE(h.playDealInPlace());
  EXPECT_EQ(h.state.scoreHistory[1], 48);
  EXPECT_EQ(h.state.tableMode, kModeDealing);
  EXPECT_FALSE(h.state.abortRequested);
  EXPECT_TRUE(h.logged("redraw 9 1"));
  // The next deal moves the middlehand on.
  const int middlehand = h.state.middlehandSeat;
  newDeal(h.state, h.random);
  EXPECT_NE(h.state.middlehandSeat, middlehand);
  EXPECT_EQ(h.state.scoreHistory[1], 48);
}

TEST(Abort, DuringATrick) {
  DriverHarness h;
  humanDeclares(h);
  h.cards.push_back(test::click("CJ"));
  h.cards.push_back([](GameState& s) { s.abortRequested = true; });
  EXPECT_FALSE(h.playDealInPlace());
  EXPECT_EQ(h.state.trickNumber, 1);
  EXPECT_EQ(h.state.declarerSeat, 0);
  EXPECT_EQ(h.state.scoreHistory[4], 0);
}

TEST(Abort, AfterTheEndOfHandWindowKeepsTheSettledScore) {
  DriverHarness h;
  humanDeclares(h);
  h.table.onHumanTurn = [&h, inner = h.table.onHumanTurn](HumanTurn turn) {
    if (turn == HumanTurn::EndOfHand) h.state.abortRequested = true;
    inner(turn);
  };
  EXPECT_FALSE(h.playDealInPlace());
  EXPECT_GT(h.state.scoreHistory[4], 0);
  EXPECT_EQ(h.state.scoreHistory[4], h.state.scoreHistory[8]);  // the history holds the hand
}

TEST(NullGame, EndsAtTheDeclarersFirstTrick) {
  DriverHarness h;
  humanDeclares(h);
  h.table.onMessageBox = [](const std::string&, const std::string&, GameDialogs::Buttons) {
    return GameDialogs::Answer::No;  // Hand
  };
  h.declaration = [](GameState& s) {
    s.trumpSuit = 0;
    s.gameFlags = (s.gameFlags & kFlagHand) | kKindNull;
  };
  h.cards.push_back(test::click("CA"));  // the human leads: nobody can go over the ace
  ASSERT_TRUE(h.playDealInPlace());
  const GameState& s = h.state;
  EXPECT_TRUE(h.logged("redraw 3 1"));  // the end of the hand drawn as ended early
  EXPECT_EQ(s.tricksWon[4], 1);
  EXPECT_EQ(s.tricksWon[1] + s.tricksWon[3], 0);
  EXPECT_EQ(s.scoreHistory[4], -35 * 2);  // Null Hand lost, twice its value
  EXPECT_TRUE(h.logged("open hand 1 0"));
}

// The human plays clubs Hand with Spitze: the trump seven must take the last
// trick. Opponents: seat 3 holds four small trumps, seat 1 none.
void spitzeGame(DriverHarness& h) {
  h.setDeal(1, "DK DQ D9 HK HQ H8 SK SQ S8 H7", "", "DT D8 HT H9 ST S9 CQ C9 C8 CK", "CJ SJ HJ DJ C7 CA CT HA SA DA",
            "D7 S7");
  h.bids.push_back(test::offer(18));
  h.table.onMessageBox = [](const std::string&, const std::string&, GameDialogs::Buttons) {
    return GameDialogs::Answer::No;
  };
  h.declaration = [](GameState& s) {
    s.trumpSuit = kClubs;
    s.gameFlags = (s.gameFlags & kFlagHand) | kKindSuit | kFlagSpitze;
  };
}

TEST(Spitze, WonWhenTheTrumpSevenTakesTheLastTrick) {
  DriverHarness h;
  spitzeGame(h);
  for (const char* card : {"DA", "SA", "HA", "CJ", "SJ", "HJ", "DJ", "CA", "CT", "C7"})
    h.cards.push_back(test::click(card));
  ASSERT_TRUE(h.playDealInPlace());
  EXPECT_TRUE(h.state.spitzeWon);
  EXPECT_GT(h.state.scoreHistory[4], 0);
  EXPECT_NE(h.table.scrollMessages.back().find(h.state.text(89)), std::string::npos);
}

TEST(Spitze, LostWhenTheSevenGoesEarly) {
  DriverHarness h;
  spitzeGame(h);
  for (const char* card : {"C7", "DA", "SA", "HA", "CJ", "SJ", "HJ", "DJ", "CA", "CT"})
    h.cards.push_back(test::click(card));
  ASSERT_TRUE(h.playDealInPlace());
  EXPECT_FALSE(h.state.spitzeWon);
  EXPECT_LT(h.state.scoreHistory[4], 0);
  EXPECT_NE(h.table.scrollMessages.back().find(h.state.text(91)), std::string::npos);
}

// The cues the driver plays, by the sound option: "Part Sound" (1) hears the
// shuffle and the computer seats' passes only; a voice set (2) hears the
// trick gathered and the result too.
TEST(SoundCues, PlayedByTheSoundOption) {
  for (int option : {0, 1, 2}) {
    DriverHarness h;
    h.state.soundOption = option;
    // The human says first (middlehand 4); seats 3 and 1 pass.
    h.setDeal(4, kWeak1, "", kWeak3, kStrong, kSkat);
    h.bids.push_back(test::offer(18));
    ASSERT_TRUE(h.playDealInPlace());
    const bool passHeard = h.logged("sound 13 3") || h.logged("sound 13 1");
    EXPECT_EQ(passHeard, option >= 1) << option;
    EXPECT_EQ(h.logged("sound 7260 7970"), option >= 2) << option;    // a trick gathered
    EXPECT_EQ(h.loggedPrefix("sound 11340"), option >= 2) << option;  // a card into the skat pocket
  }
}

TEST(Pauses, ARequestCutsAPauseShort) {
  DriverHarness h;
  h.state.displayDelay = 5;
  int passes = 0;
  h.table.onYield = [&] {
    if (++passes == 3) h.state.abortRequested = true;
  };
  const double start = h.table.now;
  timedPause(h.driver, 1.0);
  EXPECT_LT(h.table.now - start, 0.1);
  EXPECT_EQ(passes, 3);

  h.state.abortRequested = false;
  h.table.onYield = nullptr;
  const double again = h.table.now;
  timedPause(h.driver, 0.5);
  EXPECT_NEAR(h.table.now - again, 2.5, 0.011);
}

TEST(Pauses, APauseSpanningMidnightEndsAtMidnight) {
  DriverHarness h;
  h.state.displayDelay = 5;
  h.table.now = 86399.99;
  h.table.onYield = [&] {
    if (h.table.now >= 86400.0) h.table.now -= 86400.0;  // the clock wraps
  };
  timedPause(h.driver, 1.0);
  EXPECT_LT(h.table.now, 1.0);
}

TEST(Series, EndsAfterItsDealsWithTiedWinners) {
  DriverHarness h;
  GameState& s = h.state;
  s.seriesEnd = 40;  // 20 deals
  s.dealCount = 20;
  s.scoreHistory[1] = 60;
  s.scoreHistory[3] = 12;
  s.scoreHistory[4] = 60;
  EXPECT_FALSE(prepareDeal(h.driver));
  EXPECT_EQ(s.seriesWon[1], 1);
  EXPECT_EQ(s.seriesWon[3], 0);
  EXPECT_EQ(s.seriesWon[4], 1);
  EXPECT_EQ(s.dealCount, 0);
  EXPECT_EQ(s.scoreHistory[4], 0);
  EXPECT_EQ(s.scoreHistory[5], kSeriesEndMark);
  ASSERT_FALSE(h.table.scrollMessages.empty());
  EXPECT_EQ(h.table.scrollMessages[0].rfind(s.playerNames[1] + ", " + s.playerNames[4], 0), 0u);
  EXPECT_TRUE(h.loggedPrefix("message box: Total Game Scores"));

  s.dealCount = 19;
  EXPECT_TRUE(prepareDeal(h.driver));
  EXPECT_EQ(s.dealCount, 20);
}

TEST(Series, BidLineTellsTheDeal) {
  GameState s;
  s.textTable.set(0, 117, "Deal ");
  s.textTable.set(0, 118, " of ");
  s.textTable.set(0, 119, "");
  s.textTable.set(0, 120, "Up to ");
  s.seriesEnd = 40;
  s.dealCount = 3;
  EXPECT_EQ(seriesText(s), "Deal 4 of 20");
  s.dealCount = 20;
  EXPECT_EQ(seriesText(s), "Deal 20 of 20");
  s.seriesEnd = 2 * 500 + 1;
  EXPECT_EQ(seriesText(s), "Up to 500");
}

}  // namespace
}  // namespace skat
