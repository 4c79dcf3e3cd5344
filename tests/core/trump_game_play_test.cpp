// Hand-made positions for the card play of suit games and Grand: the
// choices that matter, each through the driver's one call.
#include <gtest/gtest.h>

#include <string>

#include "players/computer_card.h"
#include "players/play_adjustments.h"
#include "players/play_context.h"
#include "support/trick_recorder.h"

namespace skat {
namespace {

using test::cardAt;
using test::recordCard;
using test::setHand;
using test::slotOf;
using test::startTrick;

// Three players: seats 1, 3 and 4 play in that order, seat 2 sits out.
GameState threePlayers() {
  GameState state;
  state.playerCount = 3;
  state.sitOutSeat = kSeatTop;
  return state;
}

std::string choose(GameState& state, int seat, double draw = 0.5) {
  ScriptedRandom random{draw};
  const int position = test::cardsInTrick(state) + 1;
  return cardAt(state, seat, chooseComputerCard(state, random, seat, position));
}

TEST(DeclarerOpeningLead, TableOfHands) {
  struct Case {
    const char* hand;
    int trump;
    const char* expected;
    const char* why;
  };
  const Case cases[] = {
      {"CJ HJ CA C9 C8 SA S7 H8 D9 DT", kClubs, "CJ", "the club jack is a master: lead the highest trump"},
      {"CJ SJ CA C9 C8 SA S7 H8 D9 DT", kClubs, "SJ", "of two equal masters the lower goes first"},
      {"HJ DJ HA HT HK HQ H9 H8 H7 D7", kHearts, "H7", "nine trumps without a master: lead low"},
      {"SA ST S9 DA DK D7 CA C8 C7 HT", kHearts, "HT", "a declarer with a trump opens with it"},
      {"SA ST S9 SK DA DK D7 CA C8 C7", kHearts, "SA", "no trumps: the longest suit with masters"},
  };
  for (const Case& c : cases) {
    GameState state = threePlayers();
    setHand(state, 1, c.hand);
    test::declare(state, 1, c.trump, kKindSuit | kFlagHand);
    startTrick(state, 1, 1);
    EXPECT_EQ(choose(state, 1), c.expected) << c.why;
  }
}

TEST(DefenderLead, LeadsThroughTheDeclarerIntoThePartnersVoid) {
  GameState state = threePlayers();
  // Seat 3 leads, the declarer (seat 4) plays next, the partner (seat 1) is
  // known to have no spades but may have trumps.
  setHand(state, 3, "ST S9 D8 D9 C7 C8 H7 HK DQ CQ");
  test::declare(state, 4, kHearts, kKindSuit | kFlagHand);
  startTrick(state, 2, 3);
  for (int observer = 1; observer <= kSeats; ++observer) state.knownVoid[kSpades][1][observer] = 1;
  EXPECT_EQ(choose(state, 3), "ST");
  // Without the partner's void the ten stays at home.
  for (int observer = 1; observer <= kSeats; ++observer) state.knownVoid[kSpades][1][observer] = 0;
  EXPECT_NE(choose(state, 3), "ST");
}

TEST(DefenderLead, ForcesADeclarerWithTrumpsToRuffBeforeCashingAnAce) {
  GameState state = threePlayers();
  setHand(state, 1, "SA S9 D7 DK C8 C9");
  test::declare(state, 4, kHearts, kKindSuit | kFlagHand);
  startTrick(state, 3, 1);
  EXPECT_EQ(choose(state, 1), "SA");
  // The declarer has shown out of diamonds but may still have trumps: the
  // small diamond makes him ruff, the queen and king stay for smearing.
  for (int observer = 1; observer <= kSeats; ++observer) state.assumedVoid[kDiamonds][4][observer] = 1;
  EXPECT_EQ(choose(state, 1), "D7");
  // Once he has no trumps either, the ace is cashed after all.
  for (int observer = 1; observer <= kSeats; ++observer) state.assumedVoid[kHearts][4][observer] = 1;
  EXPECT_EQ(choose(state, 1), "SA");
}

// Queens and kings may force the declarer in his void suit; a ten or an ace
// is not thrown into his ruff while a master can be cashed.
TEST(DefenderLead, ForcesWithACourtCardButNotWithATenOrAnAce) {
  struct Case {
    const char* hand;
    const char* expected;
  };
  for (const Case& c : {Case{"CA C9 DK S8", "DK"}, Case{"CA C9 DT S8", "CA"}, Case{"CA C9 DA S8", "CA"},
                        Case{"CA C9 DT D8 S8", "D8"}}) {
    GameState state = threePlayers();
    setHand(state, 1, c.hand);
    test::declare(state, 4, kHearts, kKindSuit | kFlagHand);
    startTrick(state, 3, 1);
    for (int observer = 1; observer <= kSeats; ++observer) state.assumedVoid[kDiamonds][4][observer] = 1;
    EXPECT_EQ(choose(state, 1), c.expected) << c.hand;
  }
}

TEST(ThirdHand, SmearsABlankAceOnThePartnersTrick) {
  GameState state = threePlayers();
  setHand(state, 3, "CA C9");
  setHand(state, 4, "C7 HA");
  setHand(state, 1, "SA D7 D8 DK H7 H8");
  test::declare(state, 4, kHearts, kKindSuit | kFlagHand);
  startTrick(state, 2, 3);
  recordCard(state, 3, "CA");  // the partner's ace holds the trick
  recordCard(state, 4, "C7");
  EXPECT_EQ(choose(state, 1), "SA");
}

TEST(SecondHandBeforeTheDeclarer, KeepsTheTenBehindTheUnseenAce) {
  for (const char* lead : {"S8", "SK"}) {
    GameState state = threePlayers();
    setHand(state, 1, "S8 SK D7");
    setHand(state, 3, "ST S7 D8 D9 C7 C8");
    test::declare(state, 4, kHearts, kKindSuit | kFlagHand);
    startTrick(state, 2, 1);
    recordCard(state, 1, lead);
    EXPECT_EQ(choose(state, 3), "S7") << "partner led " << lead;
  }
}

TEST(ThirdHand, TakesTheTrickWithTheRichestEquivalentCard) {
  GameState state = threePlayers();
  setHand(state, 1, "H7 D7");
  setHand(state, 3, "H8 D8");
  setHand(state, 4, "HT HK HQ S7 S8");
  test::declare(state, 4, kClubs, kKindSuit | kFlagHand);
  startTrick(state, 2, 1);
  recordCard(state, 1, "H7");
  recordCard(state, 3, "H8");
  // Queen, king and ten each lose only to the unseen ace.
  EXPECT_EQ(choose(state, 4), "HT");
}

TEST(SpitzeGuard, TheDeclarerKeepsTheSpitzeCardForTheLastTrick) {
  GameState state = threePlayers();
  setHand(state, 1, "H7 H8 SA SK D7 D8 C9 CT");
  test::declare(state, 1, kHearts, kKindSuit | kFlagHand | kFlagSpitze);
  startTrick(state, 3, 1);
  // The chain leads the lowest trump; the guard swaps in the next one.
  EXPECT_EQ(choose(state, 1), "H8");
}

TEST(SpitzeGuard, TableOfSituations) {
  struct Case {
    const char* hand;
    const char* lead;  // nullptr: the declarer leads
    int trick;
    const char* expected;
  };
  const Case cases[] = {
      {"H7 SA S9 D7 DK", nullptr, 6, "DK"},  // no other trump: top of the side suit with most cards out
      {"H7 H9 SA", "HQ", 8, "H9"},           // trumps led, a second trump to follow with
      {"H7 SA", "HQ", 9, "H7"},              // trumps led and the 7 is the only trump
      {"H7", nullptr, 10, "H7"},             // the last trick
  };
  for (const Case& c : cases) {
    GameState state = threePlayers();
    setHand(state, 1, c.hand);
    setHand(state, 4, "HQ");
    test::declare(state, 1, kHearts, kKindSuit | kFlagHand | kFlagSpitze);
    startTrick(state, c.trick, c.lead == nullptr ? 1 : 4);
    if (c.lead != nullptr) recordCard(state, 4, c.lead);
    ScriptedRandom random{0.5};
    const int position = c.lead == nullptr ? 1 : 3;
    refreshSuitCounts(state, 1);
    const int slot = correctChosenCard(state, random, 1, position, slotOf(state, 1, "H7"));
    EXPECT_EQ(cardAt(state, 1, slot), c.expected) << c.hand << " trick " << c.trick;
  }
}

TEST(GrandOpening, WithoutAJackLeadTheGeneralChainTakesOver) {
  GameState state = threePlayers();
  setHand(state, 1, "SA ST SK S9 DA DT D7 HA H7 C8");
  test::declare(state, 1, kGrandTrumps, kKindGrand | kFlagHand);
  startTrick(state, 1, 1);
  EXPECT_EQ(choose(state, 1), "SA");
  EXPECT_EQ(state.trumpLeads, 5);
}

TEST(GrandOpening, AMasterJackLeadsWhileJacksAreOut) {
  GameState state = threePlayers();
  setHand(state, 1, "CJ HJ SA ST SK S9 DA DT D7 HA");
  test::declare(state, 1, kGrandTrumps, kKindGrand | kFlagHand);
  startTrick(state, 1, 1);
  EXPECT_EQ(choose(state, 1), "CJ");
  EXPECT_EQ(state.trumpLeads, 0);
}

TEST(TrumpFallback, ADefenderRuffsLowOrWithTheTopOfItsBottomRun) {
  // The declarer leads a small spade that the partner may still beat; seat 3
  // has no spades and only small trumps and a jack.
  for (const auto& [draw, expected] : {std::pair{0.1, "H7"}, std::pair{0.5, "H8"}}) {
    GameState state = threePlayers();
    setHand(state, 1, "S7");
    setHand(state, 3, "H7 H8 DJ C7 C8 D9 DT");
    test::declare(state, 1, kHearts, kKindSuit | kFlagHand);
    startTrick(state, 2, 1);
    recordCard(state, 1, "S7");
    EXPECT_EQ(choose(state, 3, draw), expected) << "draw " << draw;
  }
}

TEST(RefreshSuitCounts, CountsAndTheDeclarersTrumpLeads) {
  GameState state = threePlayers();
  setHand(state, 1, "CJ HJ HA H7 SA S7 D9");
  test::declare(state, 1, kHearts, kKindSuit | kFlagHand);
  refreshSuitCounts(state, 1);
  EXPECT_EQ(state.handSuitCount[kHearts], 4);
  EXPECT_EQ(state.beatableCount[kHearts], 3);       // HJ (the spade jack is out), HA, H7
  EXPECT_EQ(state.beatableTwiceCount[kHearts], 2);  // HA (spade and diamond jacks), H7
  EXPECT_EQ(state.beatableCount[kSpades], 1);
  EXPECT_EQ(state.trumpLeads, 0);
  state.assumedVoid[kHearts][3][1] = 1;
  state.assumedVoid[kHearts][4][1] = 1;
  refreshSuitCounts(state, 1);
  EXPECT_EQ(state.trumpLeads, 4);
}

}  // namespace
}  // namespace skat
