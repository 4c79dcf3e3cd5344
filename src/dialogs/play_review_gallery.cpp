/*
 * Fills a review by hand and gives it straight to PlayReviewWindow::setReview. Since start is
 * never called, no review thread runs and the picture does not depend on a search.
 */
#include "dialogs/play_review_gallery.h"

#include "dialogs/play_review_window.h"

namespace skat::dialogs {

namespace {

constexpr int kHeartsSeven = 9;
constexpr int kHeartsJack = 13;
constexpr int kClubsSeven = 25;
constexpr int kSpadesAce = 24;

// A clubs game the human declared and won with 69 where 75 was there: the
// jack of hearts at trick 3 gave 6 points away.
PlayReview madeUpReview() {
  PlayReview review;
  review.seat = kHumanSeat;
  review.seatInHand = true;
  review.seatDeclarer = true;
  review.needed = 61;
  review.startValue = 75;
  review.startWins = true;
  review.endValue = 69;
  review.endWins = true;
  for (int trick = 1; trick <= kTricks; ++trick) {
    CardReview card;
    card.trick = trick;
    // The same two cards fill all the tricks, which does not show: the summary names costly cards
    // only.
    card.card = card.bestCard = card.expertCard = trick == 1 ? kSpadesAce : kHeartsSeven;
    card.agrees = trick != 3 && trick != 7;
    review.cards.push_back(card);
  }
  // Index 2 is trick 3. The reference stays valid because nothing is added to the vector after
  // this.
  CardReview& costly = review.cards[2];
  costly.card = kHeartsJack;
  costly.bestCard = costly.expertCard = kClubsSeven;
  // The cost is the gap between the two values above, 75 - 69 = 6.
  costly.cost = 6;
  review.bidding.seatBid = 24;
  review.bidding.expertLimit = 36;
  review.bidding.expertGame = kClubs;
  review.bidding.declared = true;
  review.bidding.expertDeclaredGame = kClubs;
  review.bidding.expertDeclaredValue = 78;
  review.bidding.expertDeclaredWins = true;
  return review;
}

}  // namespace

void playReviewGalleryShots(const ui::GallerySetup& setup) {
  GameState s;
  if (setup.texts != nullptr) s.textTable = *setup.texts;
  s.language = setup.language;
  s.cardFaces = setup.cardFaces;
  PlayReviewWindow window(s, setup.layout());
  window.setReview(madeUpReview());
  ui::saveShot(window, setup, "play-review-summary");
}

}  // namespace skat::dialogs
