// "Review my play": the summary window tells what the costly cards cost and
// which card would have kept the points, stays live while the review thinks
// on its own thread, and answers the keyboard.
#include "dialogs/play_review_window.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace skat::dialogs {
namespace {

constexpr int kHeartsSeven = 9;
constexpr int kHeartsJack = 13;
constexpr int kClubsSeven = 25;

GameState englishState() {
  GameState s;
  s.language = 0;
  return s;
}

// A declarer's review: one of three cards cost 6 points, the game won with
// best play; the Expert agreed twice.
PlayReview declarerReview() {
  PlayReview review;
  review.seat = kHumanSeat;
  review.seatInHand = true;
  review.seatDeclarer = true;
  review.needed = 61;
  review.startValue = 75;
  review.startWins = true;
  review.endValue = 69;
  review.endWins = true;
  CardReview good;
  good.trick = 1;
  good.card = good.bestCard = good.expertCard = kHeartsSeven;
  good.agrees = true;
  CardReview costly;
  costly.trick = 3;
  costly.card = kHeartsJack;
  costly.bestCard = kClubsSeven;
  costly.expertCard = kClubsSeven;
  costly.cost = 6;
  review.cards = {good, costly, good};
  review.bidding.seatBid = 24;
  review.bidding.expertLimit = 30;
  review.bidding.expertGame = kClubs;
  review.bidding.declared = true;
  review.bidding.expertDeclaredGame = kGameGrand;
  review.bidding.expertDeclaredValue = 80;
  review.bidding.expertDeclaredWins = true;
  return review;
}

TEST(PlayReviewWindow, SummaryTellsTheCostAndTheBetterCard) {
  const GameState state = englishState();
  PlayReviewWindow window(state, ui::layoutForScreen(1024, 768));
  window.setReview(declarerReview());
  EXPECT_EQ(window.headline(), "1 card cost 6 points; the game was won with best play.");
  EXPECT_TRUE(
      window.details().contains("Trick 3: the Jack of hearts cost 6 points; the 7 of clubs would have kept them."))
      << window.details().toStdString();
  EXPECT_TRUE(window.details().contains("chose your card 2 of 3 times"));
  EXPECT_TRUE(window.details().contains("the Expert would have bid up to 30"));
  EXPECT_TRUE(window.details().contains("would have declared Grand"));
  const std::vector<CostlyCard> marks = window.marks();
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].trick, 3);
  EXPECT_EQ(marks[0].card, kHeartsJack);
  EXPECT_TRUE(window.showButton()->isEnabled());

  // A hand without a costly card: nothing marked, the tricks still shown.
  PlayReview clean = declarerReview();
  clean.cards.pop_back();
  clean.cards.erase(clean.cards.begin() + 1);
  window.setReview(clean);
  EXPECT_EQ(window.headline(), "None of your cards cost anything; the game was won with best play.");
  EXPECT_TRUE(window.marks().empty());
  EXPECT_TRUE(window.showButton()->isEnabled());
}

TEST(PlayReviewWindow, ThinksOnItsOwnThreadAndAnswersTheKeyboard) {
  const GameState state = englishState();
  PlayReviewWindow window(state, ui::layoutForScreen(1024, 768));
  // A hand declared but not played: the review weighs the bidding only.
  PlayedHand hand;
  hand.middlehandSeat = 1;
  hand.sitOutSeat = 2;
  hand.declarerSeat = 3;
  hand.trumpSuit = kClubs;
  hand.gameFlags = kKindSuit;
  hand.bidValue = 18;
  hand.dealt[4] = 0x0000'03FFu;
  window.start(hand, kHumanSeat);
  window.show();
  EXPECT_TRUE(window.thinking());
  EXPECT_EQ(window.headline(), "Thinking about your play ...");
  QElapsedTimer clock;
  clock.start();
  while (!window.review() && clock.elapsed() < 20000) QTest::qWait(20);
  ASSERT_TRUE(window.review());
  EXPECT_EQ(window.headline(), "You played no card in this hand.");
  EXPECT_FALSE(window.showButton()->isEnabled());
  // A screen reader names every text of the window.
  for (const QLabel* label : window.findChildren<QLabel*>()) EXPECT_FALSE(label->accessibleName().isEmpty());
  // Enter closes the window.
  window.closeButton()->setFocus();
  QTest::keyClick(window.closeButton(), Qt::Key_Return);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), PlayReviewWindow::Closed);
}

}  // namespace
}  // namespace skat::dialogs
