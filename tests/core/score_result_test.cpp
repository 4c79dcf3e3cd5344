// The settlement's arithmetic on its own: won or lost, the value, the texts
// that explain it and the score change, at the boundaries of the rules.
#include "driver/score_result.h"

#include <gtest/gtest.h>

#include "rules/cards.h"
#include "rules/scores.h"
#include "rules/text_ids.h"

namespace skat {
namespace {

// The first columns are what goes into the settlement, the rest is what must come out. Under
// losing rule 1 a lost game costs twice its value, so 24 lost gives -48. The details are compared
// in order, with an announcement before what was made.
struct ScoreCase {
  const char* name;
  int flags;  // announcements
  int kontraFactor;
  int points;
  int tricks;
  int bid;
  int overbidValue;
  bool won;
  int value;
  int change;  // with losing rule 1
  bool overbid;
  std::vector<int> details;
};

// Clubs with 1: V0 24, V1 36, V2 48, base value B 12.
HandOutcome clubsWithOne(const ScoreCase& c) {
  // Only the input columns are copied; won, value, change, overbid and details are left for the
  // test to compare. The three declared values lie one base value of 12 apart, for the plain game,
  // Schneider and Schwarz.
  HandOutcome o;
  o.gameFlags = kKindSuit | c.flags;
  o.declaredValue = 24;
  o.declaredValueNext = 36;
  o.declaredValueSecond = 48;
  o.overbidValue = c.overbidValue;
  o.kontraFactor = c.kontraFactor;
  o.bid = c.bid;
  o.cardPoints = c.points;
  o.tricks = c.tricks;
  o.losingRule = 1;
  return o;
}

TEST(ScoreHand, SuitGameBoundaries) {
  // A higher announcement carries the lower ones with it, so Schwarz announced also sets Schneider
  // and Hand.
  const int S = kFlagSchneider | kFlagHand;
  const int Z = kFlagSchwarz | kFlagSchneider | kFlagHand;
  // Announced Schneider made is worth 36 + 12 = 48, but only 36 when missed. Kontra and Re
  // multiply last: Schneider after Re is 36 * 4 = 144. A win on the cards is still lost if its
  // value is below the bid: 95 points give 36, the bid is 40, so the overbid value 48 counts and
  // costs 96. Where the overbid value is 0, the game's own value is used.
  const ScoreCase cases[] = {
      {"61 points win", 0, 1, 61, 5, 18, 0, true, 24, 24, false, {}},
      {"60 points lose", 0, 1, 60, 5, 18, 0, false, 24, -48, false, {}},
      {"89 points: no Schneider", 0, 1, 89, 7, 18, 0, true, 24, 24, false, {}},
      {"90 points: Schneider", 0, 1, 90, 7, 18, 0, true, 36, 36, false, {kTextSchneiderMade}},
      {"31 points: not Schneider", 0, 1, 31, 2, 18, 0, false, 24, -48, false, {}},
      {"30 points: the declarer is Schneider", 0, 1, 30, 2, 18, 0, false, 36, -72, false, {kTextDeclarerSchneider}},
      {"all ten tricks: Schwarz", 0, 1, 120, 10, 18, 0, true, 48, 48, false, {kTextSchwarzMade}},
      {"120 points in nine tricks: Schneider only", 0, 1, 120, 9, 18, 0, true, 36, 36, false, {kTextSchneiderMade}},
      {"one trick without points: Schneider only", 0, 1, 0, 1, 18, 0, false, 36, -72, false, {kTextDeclarerSchneider}},
      {"no trick, skat points: Schwarz", 0, 1, 5, 0, 18, 0, false, 48, -96, false, {kTextDeclarerSchwarz}},
      {"Schneider announced, 89 points", S, 1, 89, 8, 18, 0, false, 36, -72, false, {kTextSchneiderAnnouncedDetail}},
      {"Schneider announced, 90 points",
       S,
       1,
       90,
       8,
       18,
       0,
       true,
       48,
       48,
       false,
       {kTextSchneiderAnnouncedDetail, kTextSchneiderMade}},
      {"Schwarz announced, nine tricks", Z, 1, 119, 9, 18, 0, false, 48, -96, false, {kTextSchwarzAnnouncedDetail}},
      {"Schwarz announced and made",
       Z,
       1,
       120,
       10,
       18,
       0,
       true,
       72,
       72,
       false,
       {kTextSchwarzAnnouncedDetail, kTextSchwarzMade}},
      {"Kontra", 0, 2, 70, 6, 18, 0, true, 48, 48, false, {kTextKontraDoubled}},
      {"Re and Schneider", 0, 4, 95, 8, 18, 0, true, 144, 144, false, {kTextSchneiderMade, kTextKontraAndRe}},
      {"Ouvert",
       kFlagOuvert | Z,
       1,
       120,
       10,
       18,
       0,
       true,
       72,
       72,
       false,
       {kTextSchwarzAnnouncedDetail, kTextSchwarzMade, kTextOuvertDetail}},
      // The overbid in each form.
      {"bid reached exactly", 0, 1, 95, 8, 36, 0, true, 36, 36, false, {kTextSchneiderMade}},
      {"won on the cards, one short of the bid", 0, 1, 95, 8, 40, 48, false, 48, -96, true, {}},
      {"won on the cards, bid not reached", 0, 1, 70, 6, 30, 36, false, 36, -72, true, {}},
      {"won on the cards, no overbid value", 0, 1, 70, 6, 30, 0, false, 24, -48, true, {}},
      {"lost on the cards and overbid", 0, 1, 50, 4, 30, 36, false, 36, -72, true, {}},
      {"lost, Schneider covers the bid", 0, 1, 20, 2, 33, 36, false, 36, -72, false, {kTextDeclarerSchneider}},
      {"lost, Schneider one short of the bid", 0, 1, 20, 2, 40, 48, false, 48, -96, true, {kTextDeclarerSchneider}},
  };
  for (const ScoreCase& c : cases) {
    const ScoreResult r = scoreHand(clubsWithOne(c));
    EXPECT_EQ(r.won, c.won) << c.name;
    EXPECT_EQ(r.value, c.value) << c.name;
    EXPECT_EQ(r.scoreChange, c.change) << c.name;
    // An overbid shows in this flag and not in the details, which stay empty for a game won on the
    // cards but overbid.
    EXPECT_EQ(r.overbid, c.overbid) << c.name;
    EXPECT_EQ(r.details, c.details) << c.name;
  }
}

TEST(ScoreHand, Spitze) {
  // Spitze adds one base value: (24 + 12) = 36.
  struct Case {
    bool spitzeWon;
    int points;
    bool won;
    int value;
    int detail;
  };
  // The game needs both the Spitze and 61 points. With the Spitze won, 60 points still lose, and
  // 80 points lose without it. The extra base value is counted in all three cases.
  for (const Case& c : {Case{true, 61, true, 36, kTextSpitzeWon}, Case{true, 60, false, 36, kTextSpitzeShort},
                        Case{false, 80, false, 36, kTextSpitzeLost}}) {
    // The zeros and false at the end fill the expected columns, which clubsWithOne does not read.
    ScoreCase base{"", kFlagSpitze, 1, c.points, 6, 18, 0, false, 0, 0, false, {}};
    HandOutcome o = clubsWithOne(base);
    o.spitzeWon = c.spitzeWon;
    const ScoreResult r = scoreHand(o);
    EXPECT_EQ(r.won, c.won) << c.points;
    EXPECT_EQ(r.value, c.value) << c.points;
    // Exactly one text is expected, so the Spitze detail must not appear beside another one.
    EXPECT_EQ(r.details, std::vector<int>{c.detail}) << c.points;
  }
}

// Tricks alone decide a Null game, and no card points are set. The multiplied value is what is
// held against the bid: a bid of 24 is too high for 23, but Kontra makes it 46 and the game is
// won.
TEST(ScoreHand, NullGames) {
  struct Case {
    const char* name;
    int value;
    int kontraFactor;
    int tricks;
    int bid;
    bool won;
    int result;
    bool overbid;
  };
  const Case cases[] = {
      {"won", 23, 1, 0, 23, true, 23, false},
      {"a trick taken", 23, 1, 1, 23, false, 23, false},
      {"bid above the value", 23, 1, 0, 24, false, 23, true},
      {"Kontra lifts it over the bid", 23, 2, 0, 24, true, 46, false},
      {"Null Ouvert after Re", 46, 4, 0, 46, true, 184, false},
  };
  for (const Case& c : cases) {
    HandOutcome o;
    // The settlement is given both the Null switch and the matching kind in the flags, so the two
    // agree.
    o.nullGame = true;
    o.gameFlags = kKindNull;
    o.nullValue = c.value;
    o.kontraFactor = c.kontraFactor;
    o.tricks = c.tricks;
    o.bid = c.bid;
    o.losingRule = 1;
    const ScoreResult r = scoreHand(o);
    EXPECT_EQ(r.won, c.won) << c.name;
    EXPECT_EQ(r.value, c.result) << c.name;
    EXPECT_EQ(r.overbid, c.overbid) << c.name;
    // Losing rule 1 applies to Null too: one trick taken in a game of 23 costs 46.
    EXPECT_EQ(r.scoreChange, c.won ? c.result : -2 * c.result) << c.name;
  }
}

TEST(ScoreHand, ScoresStayWithinTheCaps) {
  ScoreResult won;
  won.scoreChange = 48;
  // 9951 + 48 = 9999 is kept as it is, while 9952 + 48 = 10000 must come out as kScoreCap.
  EXPECT_EQ(scoreAfter(9951, won), 9999);
  EXPECT_EQ(scoreAfter(9952, won), kScoreCap);
  EXPECT_EQ(scoreAfter(9950, won), 9998);
  ScoreResult lost;
  lost.scoreChange = -72;
  // The lower end mirrors this: -9927 - 72 = -9999 is kept, and -9990 - 72 = -10062 is held at
  // -kScoreCap.
  EXPECT_EQ(scoreAfter(-9927, lost), -9999);
  EXPECT_EQ(scoreAfter(-9990, lost), -kScoreCap);
  EXPECT_EQ(scoreAfter(-9926, lost), -9998);
}

}  // namespace
}  // namespace skat
