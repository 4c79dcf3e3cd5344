#include "search/play_review.h"

#include <gtest/gtest.h>

#include <sstream>

#include "card_text.h"
#include "rules/trump_coding.h"

namespace skat {
namespace {

// Natural masks (bit n - 1 for card n) of "CJ SJ HA".
CardMask natural(const std::string& text) {
  std::istringstream in(text);
  std::string word;
  CardMask mask = 0;
  while (in >> word) mask |= CardMask{1} << (test::cardFromText(word) - 1);
  return mask;
}

// "3:CJ 4:C7 1:C8 ..." as the cards played.
std::vector<PlayedCard> plays(const std::string& text) {
  std::istringstream in(text);
  std::string word;
  std::vector<PlayedCard> cards;
  while (in >> word) cards.push_back({word[0] - '0', test::cardFromText(word.substr(2))});
  return cards;
}

// A clubs game at a table of three (seat 2 sits out): seat 3 leads and
// declares, the person (seat 4) and seat 1 defend.
PlayedHand clubsGame() {
  PlayedHand hand;
  hand.middlehandSeat = 4;
  hand.sitOutSeat = 2;
  hand.declarerSeat = 3;
  hand.trumpSuit = kClubs;
  hand.gameFlags = kKindSuit;
  hand.bidValue = 24;
  hand.dealt[3] = natural("CJ SJ CA CT CK C9 SA HA HT DQ");
  hand.dealt[4] = natural("HJ C8 C7 DA DT DK H7 S7 ST S9");
  hand.dealt[1] = natural("DJ CQ HK HQ H9 H8 SK SQ S8 D9");
  hand.dealtSkat = natural("D7 D8");
  hand.startHands = hand.dealt;
  hand.startHands[3] = natural("CJ SJ CA CT CK C9 SA HA HT D7");
  hand.highestBid = {0, 0, 0, 24, 23};
  return hand;
}

// The hand played best by every seat (the solver's choice, of equal cards
// the lowest), and the same hand with one planted mistake: at trick 3 the
// declarer leads the jack of spades, and the person puts the jack of hearts
// under it (2 points, and a trump the defence needs) where a seven of clubs
// keeps the declarer 6 points lower.
constexpr const char* kBestLine =
    "3:HT 4:H7 1:H8 3:SA 4:S7 1:S8 3:SJ 4:C7 1:CQ 3:CJ 4:C8 1:DJ 3:D7 4:DA 1:D9 4:DK 1:H9 3:CK 3:C9 4:HJ "
    "1:HK 4:DT 1:HQ 3:CT 3:HA 4:S9 1:SQ 3:CA 4:ST 1:SK";
constexpr const char* kPlantedLine =
    "3:HT 4:H7 1:H8 3:SA 4:S7 1:S8 3:SJ 4:HJ 1:CQ 3:D7 4:DA 1:D9 4:DK 1:H9 3:C9 3:CJ 4:C7 1:DJ 3:CK 4:C8 "
    "1:HQ 3:HA 4:DT 1:HK 3:CT 4:S9 1:SQ 3:CA 4:ST 1:SK";
constexpr int kBestValue = 103;

TEST(PlayReview, HandPlayedBestMarksNothing) {
  PlayedHand hand = clubsGame();
  hand.cards = plays(kBestLine);
  const PlayReview review = reviewPlay(hand, 4);
  ASSERT_EQ(review.cards.size(), 10u);
  EXPECT_EQ(review.startValue, kBestValue);
  EXPECT_EQ(review.endValue, kBestValue);
  EXPECT_TRUE(review.startWins);
  EXPECT_EQ(review.costlyCards(), 0);
  EXPECT_EQ(review.pointsLost(), 0);
  for (const CardReview& c : review.cards) {
    EXPECT_EQ(c.valueBefore, kBestValue);
    EXPECT_EQ(c.valueAfter, kBestValue);
    EXPECT_EQ(c.bestCard, c.card);
  }
}

TEST(PlayReview, PlantedMistakeIsMarkedWithTheCardThatKeptThePoints) {
  PlayedHand hand = clubsGame();
  hand.cards = plays(kPlantedLine);
  const PlayReview review = reviewPlay(hand, 4);
  ASSERT_EQ(review.costlyCards(), 1);
  EXPECT_EQ(review.pointsLost(), 6);
  EXPECT_EQ(review.endValue, kBestValue + 6);
  EXPECT_FALSE(review.gameLost());  // the declarer wins either way
  const CardReview& mistake = review.cards[2];
  EXPECT_EQ(mistake.step, 7);
  EXPECT_EQ(mistake.trick, 3);
  EXPECT_EQ(mistake.card, test::cardFromText("HJ"));
  EXPECT_EQ(mistake.bestCard, test::cardFromText("C7"));
  EXPECT_EQ(mistake.valueBefore, kBestValue);
  EXPECT_EQ(mistake.valueAfter, kBestValue + 6);
  EXPECT_TRUE(mistake.costly());
  // The Expert, from the person's view, keeps the jack.
  EXPECT_NE(mistake.expertCard, mistake.card);
  EXPECT_FALSE(mistake.agrees);
  EXPECT_LT(review.agreements(), 10);
  // A defender's hand: the person bid 23; the Expert would not have gone so far.
  EXPECT_EQ(review.bidding.seatBid, 23);
  EXPECT_FALSE(review.bidding.declared);
}

// What the person cannot see stays out of its view: two hands that differ
// only in the cards of seat 1 and the skat that the person has not seen
// give the same view, and so the same Expert choice.
TEST(PlayReview, SeatViewHoldsOnlyWhatTheSeatCouldKnow) {
  PlayedHand hand = clubsGame();
  hand.cards = plays(kPlantedLine);
  PlayedHand other = hand;
  other.startHands[1] = (hand.startHands[1] & ~natural("HK SQ")) | natural("D8 DQ");
  other.cards.resize(7);
  for (int seat : {4, 1}) {
    const GameState a = seatViewAt(hand, seat, 7);
    const GameState b = seatViewAt(other, seat, 7);
    const bool same = a.handRank == b.handRank && a.handSuit == b.handSuit && a.playedRank == b.playedRank &&
                      a.dealtHands == b.dealtHands;
    EXPECT_EQ(same, seat == 4) << "seat " << seat;
  }
  OpenSolver solver;
  const SearchSettings settings;
  EXPECT_EQ(expertChoiceFromView(hand, 4, 7, solver, settings), expertChoiceFromView(other, 4, 7, solver, settings));
}

// An open declarer's hand lies open to the defenders, but not the cards it
// laid away: two Null Ouvert hands whose declarer holds the same ten cards
// after laying away different ones (a different split of the deal) give a
// defender the same view, the declarer's cards among it.
TEST(PlayReview, AnOpenDeclarersLaidAwayCardsStayHidden) {
  PlayedHand hand = clubsGame();
  hand.trumpSuit = 0;
  hand.gameFlags = kKindNullOuvert | kFlagOuvert;
  PlayedHand other = hand;
  other.dealt[3] = natural("CJ SJ CA CT CK C9 SA HA HT HK");
  other.dealt[1] = natural("DJ CQ DQ HQ H9 H8 SK SQ S8 D9");
  other.startHands[1] = other.dealt[1];
  const GameState a = seatViewAt(hand, 4, 0);
  const GameState b = seatViewAt(other, 4, 0);
  EXPECT_EQ(a.handRank, b.handRank);
  EXPECT_EQ(a.handSuit, b.handSuit);
  EXPECT_EQ(a.dealtHands, b.dealtHands);
  EXPECT_EQ(naturalCardBits(a, 3), hand.startHands[3]);
}

// The hand read back from a game state: the tricks in the order played, in
// the coding of the game in force, and each seat's cards at the first trick.
TEST(PlayReview, PlayedHandReadsTheTricksOfAState) {
  PlayedHand hand = clubsGame();
  hand.cards = plays(kPlantedLine);
  const GameState state = seatViewAt(hand, 4, 30);
  const PlayedHand read = playedHandOf(state);
  ASSERT_EQ(read.cards.size(), hand.cards.size());
  for (std::size_t k = 0; k < hand.cards.size(); ++k) {
    EXPECT_EQ(read.cards[k].seat, hand.cards[k].seat) << k;
    EXPECT_EQ(read.cards[k].card, hand.cards[k].card) << k;
  }
  EXPECT_EQ(read.startHands[4], hand.startHands[4]);
  EXPECT_EQ(read.declarerSeat, 3);
  EXPECT_EQ(read.trumpSuit, kClubs);
}

}  // namespace
}  // namespace skat
