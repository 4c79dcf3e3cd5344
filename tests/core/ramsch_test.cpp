// A Ramsch: its scoring under the house rules, a whole hand through the
// driver when everybody passes, and the Standard players' card play.
#include <gtest/gtest.h>

#include <array>

#include "driver/hand_saving.h"
#include "players/ramsch_play.h"
#include "rules/card_count.h"
#include "rules/ramsch_message.h"
#include "rules/ramsch_score.h"
#include "rules/text_ids.h"
#include "support/driver_harness.h"

namespace skat {
namespace {

using test::DriverHarness;

// The arrays are indexed by seat number, so index 0 stays unused. In each row the points add up to
// 120 and the tricks to ten, with nothing for the seat that sits out.
struct ScoreCase {
  const char* name;
  int sitOut;                 // the seat that does not play
  std::array<int, 5> points;  // [seat 1..4]
  std::array<int, 5> tricks;  // [seat 1..4]
  bool jungfrau;
  bool durchmarsch;
  std::array<int, 5> change;  // [seat 1..4]
  int durchmarschSeat;
};

// The loser pays the points taken, doubled once for each playing seat without a trick when the
// Jungfrau rule is on. So 70 points against one Jungfrau cost 140, and 120 points against two cost
// 120 * 2 * 2 = 480. A Durchmarsch replaces the loss with a gain of 120 and names the seat; every
// other row expects durchmarschSeat 0.
TEST(RamschScore, MostPointsLoseWithJungfrauAndDurchmarsch) {
  const ScoreCase cases[] = {
      {"one seat has the most", 2, {0, 47, 0, 40, 33}, {0, 4, 0, 3, 3}, true, true, {0, -47, 0, 0, 0}, 0},
      {"two level at the top", 2, {0, 50, 0, 20, 50}, {0, 4, 0, 2, 4}, true, true, {0, -50, 0, 0, -50}, 0},
      {"all three level", 2, {0, 40, 0, 40, 40}, {0, 3, 0, 3, 4}, true, true, {0, -40, 0, -40, -40}, 0},
      {"one Jungfrau doubles", 2, {0, 70, 0, 50, 0}, {0, 6, 0, 4, 0}, true, true, {0, -140, 0, 0, 0}, 0},
      {"Jungfrau off", 2, {0, 70, 0, 50, 0}, {0, 6, 0, 4, 0}, false, true, {0, -70, 0, 0, 0}, 0},
      {"every trick, Durchmarsch", 2, {0, 0, 0, 120, 0}, {0, 0, 0, 10, 0}, true, true, {0, 0, 0, 120, 0}, 3},
      {"every trick, Durchmarsch off: two Jungfrau",
       2,
       {0, 0, 0, 120, 0},
       {0, 0, 0, 10, 0},
       true,
       false,
       {0, 0, 0, -480, 0},
       0},
      {"every trick, both off", 2, {0, 0, 0, 120, 0}, {0, 0, 0, 10, 0}, false, false, {0, 0, 0, -120, 0}, 0},
      {"four players: the sitting-out seat is no Jungfrau",
       3,
       {0, 61, 59, 0, 0},
       {0, 5, 5, 0, 0},
       true,
       true,
       {0, -122, 0, 0, 0},
       0},
      {"four players: the loser may be any playing seat",
       1,
       {0, 0, 30, 30, 60},
       {0, 0, 3, 3, 4},
       true,
       true,
       {0, 0, 0, 0, -60},
       0},
  };
  for (const ScoreCase& c : cases) {
    RamschTally tally;
    for (int seat = 1; seat <= kSeats; ++seat) {
      // The sitting-out seat has no tricks either, so this flag is what keeps it from counting as
      // a Jungfrau. With seat 3 out, 61 points cost 122 for seat 4 alone, not 244.
      tally.playing[seat] = seat != c.sitOut;
      tally.points[seat] = c.points[seat];
      tally.tricks[seat] = c.tricks[seat];
    }
    HouseRules rules;
    rules.ramsch = true;
    rules.ramschJungfrau = c.jungfrau;
    rules.ramschDurchmarsch = c.durchmarsch;
    const RamschScore score = scoreRamsch(tally, rules);
    // The whole array is compared, so a change booked to a seat that should stay at 0 fails as
    // well.
    EXPECT_EQ(score.change, c.change) << c.name;
    EXPECT_EQ(score.durchmarschSeat, c.durchmarschSeat) << c.name;
  }
}

// These three hands and the skat hold each of the 32 cards once. A test that changes one hand has
// to move the same cards elsewhere: the deals below that give seat 1 the CA give the human the H7
// in return.
const char* const kWeak1 = "DK DQ D9 HK HQ H8 SK SQ S8 H7";
const char* const kWeak3 = "DT D8 HT H9 ST S9 CQ C9 C8 C7";
const char* const kStrong = "CJ SJ HJ DJ CA CT CK HA SA DA";
const char* const kSkat = "D7 S7";

// Everybody passes: the human as forehand twice.
DriverHarness& allPass(DriverHarness& h) {
  // The bids are queued here and used up while the deal is played, so this has to run before
  // playDealInPlace. The harness is returned so that a test can set more of the state in the same
  // statement.
  h.state.houseRules.ramsch = true;
  h.bids.push_back(test::passBid());
  h.bids.push_back(test::passBid());
  return h;
}

TEST(RamschHand, EverybodyPassesAndTheHandIsPlayedOut) {
  DriverHarness h;
  h.setDeal(1, "DK DQ D9 HK HQ H8 SK SQ S8 CA", "", kWeak3, "CJ SJ HJ DJ H7 CT CK HA SA DA", kSkat);
  // The playing seats start at 100, so the check of the scores below shows that the change is
  // added to the old score and does not replace it.
  allPass(h).state.scoreHistory = {0, 100, 0, 100, 100};
  ASSERT_TRUE(h.playDealInPlace());
  const GameState& s = h.state;
  EXPECT_TRUE(s.isRamsch());
  EXPECT_EQ(s.declarerSeat, 0);
  EXPECT_EQ(s.tricksWon[1] + s.tricksWon[3] + s.tricksWon[4], kTricks);
  EXPECT_EQ(h.table.scrollMessages.front(), s.text(kTextRamschFollows));

  // The expected scores come from the same tally and scoring functions, so this part checks what
  // the driver books and announces. The arithmetic itself is covered by the table of cases above.
  const RamschTally tally = tallyRamsch(s);
  EXPECT_EQ(tally.points[1] + tally.points[3] + tally.points[4], 120);  // the skat included
  EXPECT_EQ(tally.tricks, s.tricksWon);
  const RamschScore score = scoreRamsch(tally, s.houseRules);
  for (int seat : {1, 3, 4}) EXPECT_EQ(s.scoreHistory[seat], 100 + score.change[seat]) << seat;
  EXPECT_EQ(h.table.scrollMessages.back(), ramschResultMessage(s, tally, score));
}

TEST(RamschHand, TheSkatGoesToTheLastTricksWinner) {
  DriverHarness h;
  h.setDeal(1, kWeak1, "", "D7 D8 HT H9 ST S9 CQ C9 C8 C7", kStrong, "DT S7");
  allPass(h);
  ASSERT_TRUE(h.playDealInPlace());
  const GameState& s = h.state;
  // The winner of a trick is stored as the leader of the next one, so the entry after the last
  // trick names who took that trick.
  const int lastWinner = s.trickLeader[kTricks + 1];
  const RamschTally tally = tallyRamsch(s);
  // The skat is DT and S7, worth 10 + 0 points. The tally must exceed the points of the winner's
  // tricks by exactly that.
  EXPECT_EQ(tally.points[lastWinner], trickPoints(s, lastWinner, kTricks, true, false) + 10);
}

TEST(RamschHand, EveryTrickToOneSeatIsADurchmarsch) {
  DriverHarness h;
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);  // the human leads the jacks, then the aces
  allPass(h);
  ASSERT_TRUE(h.playDealInPlace());
  EXPECT_EQ(h.state.tricksWon[kHumanSeat], kTricks);
  // The scores start at 0 here, so the winner ends with the Durchmarsch score itself and the other
  // two pay nothing.
  EXPECT_EQ(h.state.scoreHistory[kHumanSeat], kRamschDurchmarschScore);
  EXPECT_EQ(h.state.scoreHistory[1], 0);
  EXPECT_EQ(h.state.scoreHistory[3], 0);
}

TEST(RamschHand, ReplayedFromTheEndOfHandReviewItIsARamschAgain) {
  DriverHarness h;
  h.setDeal(1, "DK DQ D9 HK HQ H8 SK SQ S8 CA", "", kWeak3, "CJ SJ HJ DJ H7 CT CK HA SA DA", kSkat);
  allPass(h);
  // The queue now holds four passes, two for each time the hand is bid.
  h.bids.push_back(test::passBid());  // the replay's bidding
  h.bids.push_back(test::passBid());
  h.state.dealCount = 3;
  std::array<int, 5> first{};
  bool replayed = false;
  // The handler already installed is kept as inner and still called, so the harness goes on
  // answering every turn. The replayed flag lets the replay be asked for only once; without it the
  // second end of hand would ask again.
  h.table.onHumanTurn = [&h, &first, &replayed, inner = h.table.onHumanTurn](HumanTurn turn) {
    if (turn == HumanTurn::EndOfHand && !replayed) {
      // "Replay This Hand" from the review menu, which then closes.
      replayed = true;
      // The scores are copied before the hand is kept for replay, because the replay takes them
      // back.
      for (int seat = 1; seat <= kSeats; ++seat) first[seat] = h.state.scoreHistory[seat];
      h.state.tableMode = kModeReviewMenuOpen;
      keepHandForReplay(h.state);
      h.state.loadRequested = true;
      h.state.tableMode = kModeReviewAgain;
    }
    inner(turn);
  };
  // The first call reports false, since the hand was taken back and not completed; the second call
  // plays it again.
  EXPECT_FALSE(h.playDealInPlace());
  for (int seat = 1; seat <= kSeats; ++seat) EXPECT_EQ(h.state.scoreHistory[seat], 0) << seat;  // as before it
  ASSERT_TRUE(h.playDealInPlace());
  EXPECT_TRUE(h.state.isRamsch());
  EXPECT_EQ(h.state.dealCount, 4);  // the hand counted once
  // If the first run had changed no score, the comparison that follows would hold for a replay
  // that scored nothing.
  EXPECT_NE(first, (std::array<int, 5>{}));
  for (int seat = 1; seat <= kSeats; ++seat) EXPECT_EQ(h.state.scoreHistory[seat], first[seat]) << seat;
}

TEST(RamschHand, ADurchmarschThatReachesTheTargetEndsTheSeries) {
  DriverHarness h;
  h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
  allPass(h).state.seriesEnd = 2 * 100 + 1;  // the series ends at 100
  ASSERT_TRUE(h.playDealInPlace());
  // The Durchmarsch brings 120, which is past 100, so one hand is enough to win the series.
  EXPECT_EQ(h.state.seriesWon[kHumanSeat], 1);
  EXPECT_EQ(h.state.seriesWon[1] + h.state.seriesWon[3], 0);
}

// Without the house rule, and while the tournament list is scored (by the
// international rules alone), a deal everybody passes is thrown in.
TEST(RamschHand, WithoutTheHouseRuleOrUnderTheListTheCardsAreThrownIn) {
  // The first pass has both options off. The second has both on, which shows that the tournament
  // list overrules the Ramsch option.
  for (const bool listOn : {false, true}) {
    DriverHarness h;
    h.setDeal(1, kWeak1, "", kWeak3, kStrong, kSkat);
    h.state.houseRules.ramsch = listOn;
    h.state.houseRules.tournamentList = listOn;
    h.bids.push_back(test::passBid());
    h.bids.push_back(test::passBid());
    ASSERT_TRUE(h.playDealInPlace()) << listOn;
    EXPECT_FALSE(h.state.isRamsch()) << listOn;
    EXPECT_EQ(h.state.bidValue, 0) << listOn;
    // A rank of 0 in the first trick means that the human never played a card.
    EXPECT_EQ(h.state.playedRank[1][kHumanSeat], 0) << listOn;
  }
}

TEST(RamschHand, FourPlayersTheDealerSitsOut) {
  DriverHarness h(4);
  h.setDeal(1, kWeak1, kWeak3, "", kStrong, kSkat);  // middlehand 1: seat 3 deals and sits out
  const int sitOut = h.state.sitOutSeat;
  // The deal must leave seat 3 out, or the hand given to seat 2 and the empty one for seat 3 would
  // not fit.
  ASSERT_EQ(sitOut, 3);
  allPass(h);
  ASSERT_TRUE(h.playDealInPlace());
  const GameState& s = h.state;
  EXPECT_TRUE(s.isRamsch());
  EXPECT_EQ(s.tricksWon[kHumanSeat], kTricks);  // a Durchmarsch among the three who play
  EXPECT_EQ(s.scoreHistory[kHumanSeat], kRamschDurchmarschScore);
  EXPECT_EQ(s.scoreHistory[sitOut], 0);
}

// The Standard card play in one trick: seat 1 to play, the hand given, the
// cards before it in the trick.
struct PlayCase {
  const char* name;
  const char* hand;
  const char* trick;  // the cards already played, in order from the leader
  const char* expected;
};

// On a led HK the HQ is the highest heart that stays under. With only HA and HT the trick is
// beaten either way: the second player uses the HT, while the last player, who is sure to take it,
// gets rid of the HA.
TEST(RamschPlay, StaysUnderShedsHighCardsAndTakesOnlyWhenForced) {
  const PlayCase cases[] = {
      {"follows with the highest card under the best", "HA HQ H7 C7 C8 SJ", "HK", "HQ"},
      {"in second place forced over: the lowest", "HA HT C7 C8 S7 S8", "HK", "HT"},
      {"in last place forced over: the highest", "HA HT C7 C8 S7 S8", "H7 HK", "HA"},
      {"void: sheds the ace", "CA C7 S8 SJ DQ D7", "HK", "CA"},
      {"void: the ten before the king, a jack not at all", "CK ST SJ D7 D8 D9", "H7 HQ", "ST"},
      {"only jacks: one that stays under", "CJ DJ", "SJ", "DJ"},
      {"leads a low card others must beat", "HA C7 C8 C9 S7 SJ", "", "S7"},
  };
  for (const PlayCase& c : cases) {
    GameState s;
    s.playerCount = 3;
    s.sitOutSeat = kSeatTop;
    s.houseRules.ramsch = true;
    s.trumpSuit = kGrandTrumps;
    s.gameFlags = kKindRamsch;
    s.trickNumber = 1;
    test::setHand(s, 1, c.hand);
    s.trumpCoded = {};
    // The hand is given as natural cards and coded here for jacks as trumps. The cards of the
    // trick get the same coding below, so that ranks and suits can be compared.
    encodeTrumps(s, 1, kGrandTrumps);
    // The trick's cards come from seats 3 and 4 before seat 1.
    const std::string trick = c.trick;
    const int players[] = {3, 4};
    int position = 1;
    // A card name has two characters and a blank follows it, hence the step of 3: "H7 HK" is read
    // at 0 and at 3.
    for (std::size_t at = 0; at < trick.size(); at += 3) {
      const CardCode coded = toTrumpOrder(test::card(trick.substr(at, 2)), kGrandTrumps);
      const int seat = players[position - 1];
      s.playedRank[1][seat] = coded.rank;
      s.playedSuit[1][seat] = coded.suit;
      // The first card sets the led suit and is the best so far. A later one replaces it only if
      // it beats it, so after "H7 HK" the HK is best and the led suit is unchanged.
      if (position == 1) {
        s.trickLeader[1] = seat;
        s.ledSuit = coded.suit;
        s.bestRank = coded.rank;
        s.bestSuit = coded.suit;
      } else if (beatsBestCard(coded.rank, coded.suit, s.bestRank, s.bestSuit, kGrandTrumps)) {
        s.bestRank = coded.rank;
        s.bestSuit = coded.suit;
      }
      ++position;
    }
    // With no card on the table seat 1 leads the trick itself.
    if (position == 1) s.trickLeader[1] = 1;
    // By now position is seat 1's own place in the trick: 1 to lead, 2 in the middle, 3 to play
    // last.
    const int slot = chooseRamschCard(s, 1, position);
    // Slots count from 1, so a lower result is no card and must stop the test before it is used as
    // an index.
    ASSERT_GE(slot, 1) << c.name;
    EXPECT_EQ(test::name(naturalCardAt(s, 1, slot)), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace skat
