/*
 * Sets up fixed deals with a bid and a bidding plan, lets Skat settle the game, and compares the
 * trump suit, flags, messages and both card strings with what is expected. The table helper builds
 * a complete deal around the declarer's cards, and the plan helper fills in what the bidding would
 * have left behind, so both must come before the call. A recording announcer stands in for the
 * message window and can be told to fail. The remaining tests call the helpers of the declarer
 * directly: the trump count, the caution at the end of a series and the choice of discards.
 */
#include "players/computer_declarer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "players/series_end_caution.h"
#include "players/short_suit_discard.h"
#include "players/trumps_and_side_tricks.h"
#include "rules/settings.h"
#include "rules/trump_coding.h"
#include "support/hand_builder.h"
#include "support/recording_announcer.h"

namespace skat {
namespace {

using test::handString;
using test::RecordingAnnouncer;
using test::setHand;

// A three-player table with seat 1 as the declarer: its hand and the skat as
// given, the other twenty cards shared out between seats 3 and 4.
GameState table(const char* declarerHand, const char* skat) {
  GameState state;
  state.playerCount = 3;
  state.sitOutSeat = 2;
  state.middlehandSeat = 3;
  state.bidStyle = 1;
  state.bidThreshold = 36;
  state.declarerSeat = 1;
  setHand(state, 1, declarerHand);
  setHand(state, kSkatHolder, skat);
  // Collects the declarer's twelve cards by number, so that the loop below can hand out the other
  // twenty without doubling one. The hands are not yet in trump order here, which is why rank and
  // suit can be turned into a number directly.
  std::set<int> used;
  for (int holder : {1, kSkatHolder})
    for (int slot = 1; slot <= kSlots; ++slot)
      if (state.handRank[slot][holder] != 0)
        used.insert(naturalCardNumber(state.handRank[slot][holder], state.handSuit[slot][holder]));
  int seat = 3;
  int slot = 1;
  for (int number = 1; number <= kCardsInDeck; ++number) {
    if (used.count(number) != 0) continue;
    const CardCode card = cardOfNumber(number);
    state.handRank[slot][seat] = card.rank;
    state.handSuit[slot][seat] = card.suit;
    // Seat 3 is filled first; when its slots run out, counting starts again at slot 1 for seat 4.
    if (++slot > kSlots) {
      slot = 1;
      seat = 4;
    }
  }
  const char* texts[][2] = {{"16", " game"},      {"17", "Grand"},    {"18", " after pickup"}, {"19", " Schneider"},
                            {"20", " Schwarz"},   {"21", "Null"},     {"22", "Null Ouvert"},   {"23", " Hand"},
                            {"24", "Schneider!"}, {"80", "Schwarz!"}, {"90", "Spitze!"}};
  // The messages are put together from these parts, so the leading blanks matter: " game" and "
  // after pickup" end up in "hearts game after pickup".
  for (const auto& text : texts) state.textTable.set(0, std::stoi(text[0]), text[1]);
  return state;
}

// Writes the plan of seat 1, the declarer that the table helper sets. Whether the game is played
// Ouvert follows from its type and is not passed separately.
void plan(GameState& state, int game, bool hand, int limit, int score) {
  BidPlan& p = state.bidPlan[1];
  p.plannedGame = game;
  p.planHand = hand;
  p.planOuvert = game == kGameNullOuvert || game == kGameNullOuvertHand;
  p.planLimit = limit;
  p.planScore = score;
}

// Includes the skat and a seat without cards: all holders must be in the same coding, or ranks
// could not be compared between them.
void expectCodedFor(const GameState& state, bool coded) {
  for (int holder = 1; holder <= kHolders; ++holder) EXPECT_EQ(state.trumpCoded[holder], coded) << holder;
}

TEST(ComputerDeclarer, AnnouncesWhatTheGameNeedsToReachTheBid) {
  // Hearts with 2 once the club jack comes up from the skat: 30, 40 with
  // Schneider, 50 with Schwarz. No other game reaches the higher bids.
  struct Case {
    int bid;
    int flags;
    const char* message;
  };
  // With the two highest jacks the game counts 2 + 1 = 3 times 10, and each further step adds 10.
  // The bids are picked around those steps: 30 is met at once, 40 is met by Schneider, 48 lies
  // between 40 and 50, and 54 lies above 50.
  const Case cases[] = {
      {30, kKindSuit, "hearts game after pickup"},
      {40, kKindSuit, "hearts game after pickup"},  // Schneider made in play would reach it
      {48, kKindSuit | kFlagSchneider, "hearts game after pickup Schneider"},
      {54, kKindSuit | kFlagSchneider | kFlagSchwarz, "hearts game after pickup Schwarz"},
  };
  for (const Case& c : cases) {
    GameState state = table("SJ HA HT HK H9 H8 S7 D7 D8 D9", "CJ C8");
    state.bidValue = c.bid;
    plan(state, kHearts, false, c.bid, 50);
    RecordingAnnouncer announcer;
    Skat(state, announcer);
    EXPECT_EQ(state.trumpSuit, kHearts) << c.bid;
    EXPECT_EQ(state.gameFlags, c.flags) << c.bid;
    ASSERT_EQ(announcer.messages.size(), 1u) << c.bid;
    EXPECT_EQ(announcer.messages[0], c.message);
    // Schwarz is asked first because its case carries the Schneider flag as well.
    EXPECT_EQ(state.bidPlan[1].planAnnounce, (c.flags & kFlagSchwarz) ? 2 : (c.flags & kFlagSchneider) ? 1 : 0);
    // The two short side suits go: the spade 7 and the club 8.
    EXPECT_EQ(handString(state, kSkatHolder), "S7 C8") << c.bid;
    // The string follows the slots, so it also pins down the exchange: the club jack takes the
    // slot the spade 7 left, and the club 8 never leaves the skat.
    EXPECT_EQ(handString(state, 1), "SJ HA HT HK H9 H8 CJ D7 D8 D9") << c.bid;
    expectCodedFor(state, true);
  }
}

TEST(ComputerDeclarer, WithTenTrumpsLaysAwayTheOthers) {
  struct Case {
    const char* hand;
    const char* skat;
    const char* laidAway;
  };
  const Case cases[] = {
      {"CJ SJ HJ DJ CA CT CK CQ C9 HA", "C8 S7", "HA S7"},  // ten trumps: both non-trumps
      {"CJ SJ HJ DJ CA CT CK CQ C9 C8", "C7 HA", "HA C7"},  // eleven: the non-trump and the lowest trump
  };
  // The strings are again in slot order. In the first case the club 8 comes up from the skat in
  // exchange for the heart ace, while the spade 7 stays where it was.
  for (const Case& c : cases) {
    GameState state = table(c.hand, c.skat);
    state.bidValue = 18;
    plan(state, kClubs, false, 120, 100);
    RecordingAnnouncer announcer;
    Skat(state, announcer);
    EXPECT_EQ(state.trumpSuit, kClubs) << c.hand;
    EXPECT_EQ(state.gameFlags, kKindSuit) << c.hand;
    EXPECT_EQ(handString(state, kSkatHolder), c.laidAway) << c.hand;
    // Ten names of two characters and nine blanks between them make 29.
    EXPECT_EQ(handString(state, 1).size(), 29u) << c.hand;  // ten cards
  }
}

TEST(ComputerDeclarer, NullLaysAwayTheDangerousDoubleton) {
  struct Case {
    const char* hand;
    const char* skat;
    const char* laidAway;
  };
  const Case cases[] = {
      // The ace has danger 5; once it is gone the 7 is safe, but the shortest
      // suit still goes.
      {"HA H7 D7 D8 D9 S7 S8 S9 C7 C8", "C9 DT", "HA H7"},
      {"HK H8 D7 D8 D9 S7 S8 S9 C7 C8", "C9 DT", "HK H8"},
      // The skat's card is higher than the hand's: it goes from the skat.
      {"H8 H7 D7 D8 D9 S7 S8 S9 C7 C8", "HQ DT", "HQ H8"},
  };
  // In the first two cases both skat cards come up and the whole heart doubleton goes down. In the
  // third the heart queen stays in the skat, the 8 joins it in place of the diamond ten, and the 7
  // remains in the hand.
  for (const Case& c : cases) {
    GameState state = table(c.hand, c.skat);
    state.bidValue = 23;
    plan(state, kGameNull, false, 23, 70);
    RecordingAnnouncer announcer;
    Skat(state, announcer);
    EXPECT_EQ(state.trumpSuit, 0);
    EXPECT_EQ(state.gameFlags, kKindNull);
    EXPECT_EQ(handString(state, kSkatHolder), c.laidAway) << c.hand;
    ASSERT_EQ(announcer.messages.size(), 1u);
    EXPECT_EQ(announcer.messages[0], "Null");
    // Null has no trumps, so the cards must stay in natural order, with the ace above the king and
    // the ten below the jack.
    expectCodedFor(state, false);
  }
}

TEST(ComputerDeclarer, NeverAnnouncesHandAfterTakingUpTheSkat) {
  // After the pickup these twelve cards look best as Null Ouvert Hand. Having
  // seen the skat the declarer announces Null Ouvert when that reaches the
  // bid, and otherwise stays with the planned suit game.
  struct Case {
    int bid;
    int trumpSuit;
    int kind;
  };
  // Null Ouvert is worth 46, which covers a bid of 30 but not one of 50. Null Ouvert Hand, at 59,
  // would cover 50 too, so the second case shows that it is not chosen once the skat has been
  // taken up.
  const Case cases[] = {{30, 0, kKindNullOuvert}, {50, kDiamonds, kKindSuit}};
  for (const Case& c : cases) {
    GameState state = table("H7 H8 D8 DT ST SK S9 S7 D7 DQ", "SJ C7");
    state.bidValue = c.bid;
    plan(state, kDiamonds, false, 60, 40);
    RecordingAnnouncer announcer;
    Skat(state, announcer);
    EXPECT_EQ(state.trumpSuit, c.trumpSuit) << c.bid;
    EXPECT_EQ(state.kind(), c.kind) << c.bid;
    EXPECT_EQ(state.gameFlags & kFlagHand, 0) << c.bid;
    EXPECT_EQ(handString(state, 1).size(), 29u) << c.bid;
    EXPECT_NE(handString(state, kSkatHolder), "SJ C7") << c.bid;  // it did lay away
  }
}

TEST(TrumpsAndSideTricks, LeavesTheCodingAsItWas) {
  GameState state = table("CJ SJ HJ DJ CA CT C7 HA SA DA", "D7 H8");
  // The trumps are the four jacks and the club ace, ten and 7; the three other aces are the side
  // tricks.
  const TrumpsAndSideTricks natural = trumpsAndSideTricks(state, 1, kClubs, kClubs, true);
  EXPECT_EQ(natural.trumps, 7);
  EXPECT_EQ(natural.sideTricks, 3);
  expectCodedFor(state, false);
  EXPECT_EQ(handString(state, 1), "CJ SJ HJ DJ CA CT C7 HA SA DA");

  // During the game the hand is coded for clubs; a trial as Grand puts it back.
  test::declare(state, 1, kClubs, kKindSuit | kFlagHand);
  // As a Grand only the four jacks are trumps. The hand arrives coded for clubs, so the trial has
  // to recode it and then restore it, which the checks below look at card by card.
  const TrumpsAndSideTricks grand = trumpsAndSideTricks(state, 1, kGrandTrumps, kGrandTrumps, false);
  EXPECT_EQ(grand.trumps, 4);
  EXPECT_TRUE(state.trumpCoded[1]);
  EXPECT_TRUE(state.trumpCoded[kSkatHolder]);
  EXPECT_EQ(state.handRank[5][1], kCodedAce);
  EXPECT_EQ(state.handSuit[1][1], kClubs);  // the club jack carries the trump suit again
}

TEST(ComputerDeclarer, SpitzeOnlyWhenTheRulesAllowIt) {
  struct Case {
    const char* hand;
    int game;
    int ruleBits;
    bool spitze;
  };
  // The first three cases share one hand with the club 7, the lowest trump, and differ only in the
  // rule bits, so the permission alone decides. The last case has the permission but lacks the
  // card.
  const Case cases[] = {
      {"CJ SJ HJ DJ CA CT C7 HA SA DA", kClubs, kRuleToolTips | kRuleSpitzeAllowed, true},
      {"CJ SJ HJ DJ CA CT C7 HA SA DA", kClubs, kRuleToolTips, false},
      {"CJ SJ HJ DJ CA CT C7 HA SA DA", kClubs, 0, false},
      // A Grand without the diamond jack has no Spitze to play for.
      {"CJ SJ HJ CA CT HA HT SA ST DA", kGameGrand, kRuleToolTips | kRuleSpitzeAllowed, false},
  };
  for (const Case& c : cases) {
    GameState state = table(c.hand, "D7 H8");
    state.ruleBits = c.ruleBits;
    state.bidValue = 18;
    plan(state, c.game, true, 96, 100);
    RecordingAnnouncer announcer;
    Skat(state, announcer);
    EXPECT_NE(state.gameFlags & kFlagHand, 0) << c.hand;
    EXPECT_EQ((state.gameFlags & kFlagSpitze) != 0, c.spitze) << c.hand << " bits " << c.ruleBits;
    // Spitze has to be the last message. Calling back() relies on Skat having announced at least
    // the game itself.
    EXPECT_EQ(announcer.messages.back() == "Spitze!", c.spitze);
    EXPECT_EQ(handString(state, kSkatHolder), "D7 H8");  // a Hand game keeps the skat
  }
}

TEST(ComputerDeclarer, HandGameAnnouncesWithTheClip) {
  GameState state = table("SJ DJ HA HT H9 H8 H7 SA D7 C8", "CJ C9");
  // The bid is just reached by the hand alone: without the club jack it counts 1, the game 1 more
  // and Hand 1 more, so 3 times 10 is 30.
  state.bidValue = 30;
  state.soundOption = 2;
  plan(state, kHearts, true, 30, 80);
  RecordingAnnouncer announcer;
  Skat(state, announcer);
  EXPECT_EQ(state.trumpSuit, kHearts);
  EXPECT_EQ(state.gameFlags, kKindSuit | kFlagHand);
  ASSERT_EQ(announcer.messages.size(), 1u);
  EXPECT_EQ(announcer.messages[0], "hearts game Hand");
  ASSERT_EQ(announcer.sounds.size(), 1u);
  EXPECT_EQ(announcer.sounds[0], std::make_pair(18940, 19440));
  EXPECT_EQ(handString(state, kSkatHolder), "CJ C9");

  state.soundOption = 1;
  // Runs on the state that is already declared, but with a new announcer, so that the clip
  // recorded above cannot be mistaken for one from this call.
  RecordingAnnouncer quiet;
  Skat(state, quiet);
  EXPECT_TRUE(quiet.sounds.empty());
}

TEST(ComputerDeclarer, TheHumanDeclarersHandsAreOnlyCoded) {
  GameState state = table("SJ DJ HA HT H9 H8 H7 SA D7 C8", "CJ C9");
  // Overrides the seat set by the table helper. Trump suit and flags are filled in beforehand,
  // because for this seat Skat takes the game as given and neither chooses nor announces one.
  state.declarerSeat = kHumanSeat;
  state.trumpSuit = kSpades;
  state.gameFlags = kKindSuit;
  RecordingAnnouncer announcer;
  Skat(state, announcer);
  expectCodedFor(state, true);
  EXPECT_EQ(state.gameFlags, kKindSuit);
  EXPECT_TRUE(announcer.messages.empty());
  // Above the ace the jacks run diamonds, hearts, spades, clubs, so the spade jack is two steps
  // above the diamond jack. Its suit becomes the trump suit, which happens to be spades here.
  EXPECT_EQ(state.handRank[1][1], kCodedDiamondJack + 2);  // the spade jack, a trump
  EXPECT_EQ(state.handSuit[1][1], kSpades);

  GameState null = table("SJ DJ HA HT H9 H8 H7 SA D7 C8", "CJ C9");
  null.declarerSeat = kHumanSeat;
  null.gameFlags = kKindNull;
  Skat(null, announcer);
  expectCodedFor(null, false);
}

TEST(ComputerDeclarer, AFailureIsReportedAndTheHandStillGetsAGame) {
  GameState state = table("SJ HA HT HK H9 H8 S7 D7 D8 D9", "CJ C8");
  state.bidValue = 30;
  plan(state, kHearts, false, 30, 50);
  RecordingAnnouncer announcer;
  // By the time of this message the exchange is already under way, so the recovery has to put
  // cards back as well as find a game.
  announcer.failOnMessage = 1;  // the announcement after the pickup fails
  Skat(state, announcer);
  ASSERT_EQ(announcer.errors.size(), 1u);
  EXPECT_EQ(announcer.errors[0].first, "Dear, Oh, Dear.");
  EXPECT_EQ(announcer.errors[0].second,
            "error number 51 (Internal error: the message window failed) at line 2 of Skat().");
  // The planned game, played Hand: the skat keeps its two cards.
  EXPECT_EQ(state.trumpSuit, kHearts);
  EXPECT_EQ(state.gameFlags, kKindSuit | kFlagHand);
  EXPECT_EQ(handString(state, 1), "SJ HA HT HK H9 H8 S7 D7 D8 D9");
  EXPECT_EQ(handString(state, kSkatHolder), "CJ C8");
  // The skat's higher slots must be empty too, otherwise a card could be left there and exist
  // twice.
  EXPECT_EQ(state.handRank[6][kSkatHolder], 0);
  EXPECT_EQ(state.handRank[7][kSkatHolder], 0);
  expectCodedFor(state, true);
  // Only the first message fails, so the announcement of the fallback game gets through.
  EXPECT_EQ(announcer.messages.back(), "hearts game Hand");
}

TEST(SeriesEndCaution, StepsDownWhenTheSmallerGameStillWins) {
  struct Case {
    const char* name;
    int seriesEnd;
    int dealCount;
    int score;  // the declarer's
    int other;  // the best other score
    int bid;
    int game;
    bool hand;
    int limit;
    // expected
    int newGame;
    bool newHand;
    int newLimit;
  };
  // One number holds both kinds of limit: it is doubled, and an odd value means a score while an
  // even one means a number of deals. So 201 ends the series at 100 points and 40 ends it after 20
  // deals.
  const int toScore100 = 2 * 100 + 1;
  const int after20Deals = 2 * 20;
  // Stepping down from 40 to 30 pays only if 30 is enough. From 80 points it gives 110 and reaches
  // 100; from 60 it gives 90, while the full 40 gives exactly 100, so Hand is kept; from 50
  // neither gets there. On the last deal 10 + 30 = 40 still beats the other score of 30. A bid of
  // 33 rules the smaller game out.
  const Case cases[] = {
      {"score: reached with less", toScore100, 5, 80, 0, 30, kHearts, true, 40, kHearts, false, 30},
      {"score: only the full game reaches it", toScore100, 5, 60, 0, 30, kHearts, true, 40, kHearts, true, 40},
      {"score: not reached at all", toScore100, 5, 50, 0, 30, kHearts, true, 40, kHearts, true, 40},
      {"score: the smaller game is below the bid", toScore100, 5, 80, 0, 33, kHearts, true, 40, kHearts, true, 40},
      {"last deal: still on top with less", after20Deals, 20, 10, 30, 30, kHearts, true, 40, kHearts, false, 30},
      {"not the last deal", after20Deals, 19, 10, 30, 30, kHearts, true, 40, kHearts, true, 40},
      {"Null Hand becomes Null", toScore100, 5, 80, 0, 23, kGameNullHand, true, 35, kGameNull, false, 23},
      {"Null Ouvert becomes Null", toScore100, 5, 80, 0, 23, kGameNullOuvert, false, 46, kGameNull, false, 23},
      {"Null Ouvert Hand becomes Null Hand", toScore100, 5, 80, 0, 35, kGameNullOuvertHand, true, 59, kGameNullHand,
       true, 35},
      {"a skat game stays", toScore100, 5, 80, 0, 30, kHearts, false, 40, kHearts, false, 40},
  };
  for (const Case& c : cases) {
    GameState state;
    state.seriesEnd = c.seriesEnd;
    state.dealCount = c.dealCount;
    state.scoreHistory[1] = c.score;
    state.scoreHistory[3] = c.other;
    state.bidValue = c.bid;
    BidPlan p;
    p.plannedGame = c.game;
    p.planHand = c.hand;
    p.planOuvert = c.game == kGameNullOuvert || c.game == kGameNullOuvertHand;
    p.planLimit = c.limit;
    // No cards are dealt in this test: the scores, the bid and the plan are all the caution has to
    // go by.
    applySeriesEndCaution(state, 1, p);
    EXPECT_EQ(p.plannedGame, c.newGame) << c.name;
    EXPECT_EQ(p.planHand, c.newHand) << c.name;
    EXPECT_EQ(p.planLimit, c.newLimit) << c.name;
  }
}

TEST(ChooseShortSuitDiscards, HighCardsFirstThenLowOnes) {
  struct Case {
    const char* name;
    const char* hand;
    const char* skat;
    const char* first;
    const char* second;
  };
  // Hearts and spades are the two short suits passed in. The king goes before any low card, and
  // ten and king of one suit may both go. With low cards only, the heart 7 is followed by the
  // spade 8 and not by the heart 9, so each suit gives up its lowest.
  const Case cases[] = {
      {"a king, then a low card of another suit", "HK H8 S9 CJ CA CT CK CQ C9 C8", "D7 D8", "HK", "S9"},
      {"ten and king of one suit", "HT HK SQ CJ CA CT CK C9 C8 C7", "D7 D8", "HT", "HK"},
      {"only low cards: the suit lying lowest", "H7 H9 S8 CJ CA CT CK C9 CQ C7", "D7 D8", "H7", "S8"},
      {"a high card in the skat", "H8 S7 S8 CJ CA CT CK C9 CQ C7", "HT D8", "HT", "H8"},
  };
  for (const Case& c : cases) {
    GameState state = table(c.hand, c.skat);
    // Only the declarer's cards and the skat are coded for clubs, as the choice is made among
    // these twelve.
    encodeTrumps(state, 1, kClubs);
    encodeTrumps(state, kSkatHolder, kClubs);
    const ShortSuitDiscards d = chooseShortSuitDiscards(state, 1, kHearts, kSpades, 0);
    // The result names places, not cards, and holder 0 stands for no choice. It is shown as "--",
    // so a missing discard fails with a readable text instead of a lookup in an unused holder.
    const auto nameAt = [&](int holder, int slot) {
      return holder == 0 ? std::string("--") : test::name(naturalCardAt(state, holder, slot));
    };
    EXPECT_EQ(nameAt(d.holder1, d.slot1), c.first) << c.name;
    EXPECT_EQ(nameAt(d.holder2, d.slot2), c.second) << c.name;
  }
}

}  // namespace
}  // namespace skat
