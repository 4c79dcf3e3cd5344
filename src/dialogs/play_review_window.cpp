/*
 * Reviews a played hand in the background and turns the result into a headline, a details text and
 * marks for the table. start runs reviewPlay on another thread, and a timer on the window's own
 * thread asks every 50 ms whether it is done. poll then passes the result to setReview, which
 * stores it in review_ and fills the labels. marks reads review_, so it gives an empty list until
 * then.
 */
#include "dialogs/play_review_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>

#include "dialogs/button_keys.h"
#include "rules/card_names.h"
#include "ui/program_fonts.h"
#include "ui/qt_text.h"

namespace skat::dialogs {

namespace {

// Design twips and points.
constexpr int kWidth = 6600;
constexpr int kMargin = 180;
constexpr double kHeadlinePoints = 11.0;
constexpr double kTextPoints = 9.0;
constexpr double kButtonPoints = 8.25;
constexpr int kPollMs = 50;

}  // namespace

// Keeps a reference to state, which must outlive the window, but copies the layout. The labels
// show the waiting text until setReview is called.
PlayReviewWindow::PlayReviewWindow(const GameState& state, const ui::LayoutScale& layout, QWidget* parent)
    : QDialog(parent), state_(state), layout_(layout) {
  enterPressesFocusedButton(*this);
  setWindowTitle(tr("Review of Your Play"));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  const int margin = layout_.x(kMargin);
  column->setContentsMargins(margin, margin, margin, margin);
  column->setSpacing(margin);

  headline_ = new QLabel(this);
  headline_->setWordWrap(true);
  headline_->setFont(ui::programFont(ui::FontFace::Arial, layout_.fontPixels(kHeadlinePoints), {.bold = true}));
  headline_->setAccessibleName(tr("Summary"));
  // A label takes no keyboard focus by itself; with Tab focus a keyboard or screen reader user can
  // reach the text.
  headline_->setFocusPolicy(Qt::TabFocus);
  column->addWidget(headline_);

  details_ = new QLabel(this);
  details_->setWordWrap(true);
  // Plain text keeps the line breaks from detailsOf and stops a name from being read as markup.
  details_->setTextFormat(Qt::PlainText);
  details_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  details_->setFont(ui::programFont(ui::FontFace::Arial, layout_.fontPixels(kTextPoints)));
  details_->setAccessibleName(tr("Your cards, the Expert's choices and the bidding"));
  details_->setFocusPolicy(Qt::TabFocus);
  column->addWidget(details_, 1);

  auto* buttons = new QHBoxLayout;
  const QFont buttonFont = ui::programFont(ui::FontFace::Arial, layout_.fontPixels(kButtonPoints));
  showButton_ = new QPushButton(tr("&Show on the table"), this);
  showButton_->setAccessibleDescription(tr("Steps through the tricks with the costly cards marked"));
  closeButton_ = new QPushButton(tr("&Close"), this);
  for (QPushButton* button : {showButton_, closeButton_}) {
    button->setFont(buttonFont);
    buttons->addWidget(button);
  }
  closeButton_->setDefault(true);
  column->addLayout(buttons);
  // ShowOnTable is 2 because QDialog already uses 0 for Rejected and 1 for Accepted, so the caller
  // of exec can tell them apart.
  connect(showButton_, &QPushButton::clicked, this, [this] { done(ShowOnTable); });
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

  // With the width fixed, the wrapped labels can only grow downwards.
  setFixedWidth(layout_.x(kWidth));
  headline_->setText(tr("Thinking about your play ..."));
  showButton_->setEnabled(false);
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, &PlayReviewWindow::poll);
}

// The future is invalid when start was never called or poll has taken the result, and waiting on
// an invalid future is undefined.
PlayReviewWindow::~PlayReviewWindow() {
  // The thread works on its own copy and ends within a second.
  if (pending_.valid()) pending_.wait();
}

void PlayReviewWindow::start(PlayedHand hand, int seat) {
  // std::launch::async is needed: a deferred task would never report ready, and poll would wait
  // for ever. The hand is moved into the task, so the thread does not read state_. Calling start
  // again during a review blocks here until the old one ends.
  pending_ = std::async(std::launch::async, [hand = std::move(hand), seat] { return reviewPlay(hand, seat); });
  poll_.start();
}

void PlayReviewWindow::poll() {
  // A wait of zero seconds only asks for the status, so the event loop is not held up.
  if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  poll_.stop();
  // get leaves pending_ invalid, which turns thinking() false.
  setReview(pending_.get());
}

void PlayReviewWindow::setReview(const PlayReview& review) {
  review_ = review;
  headline_->setText(headlineOf(review));
  details_->setText(detailsOf(review));
  // Without a played card there is no trick to step through.
  showButton_->setEnabled(!review.cards.empty());
  adjustSize();
}

QString PlayReviewWindow::headline() const { return headline_->text(); }
QString PlayReviewWindow::details() const { return details_->text(); }

QString PlayReviewWindow::cardText(int card) const { return ui::qt(cardName(state_, card)); }

// The Null games return early because their names already say Hand or Ouvert, so hand is ignored
// for them. Any other value that is not Grand is looked up as a suit.
QString PlayReviewWindow::gameText(int gameType, bool hand) const {
  QString name;
  switch (gameType) {
    case kGameGrand: name = tr("Grand"); break;
    case kGameNull: return tr("Null");
    case kGameNullHand: return tr("Null Hand");
    case kGameNullOuvert: return tr("Null Ouvert");
    case kGameNullOuvertHand: return tr("Null Ouvert Hand");
    default: name = ui::qt(suitCaption(state_, gameType)); break;
  }
  return hand ? tr("%1 Hand").arg(name) : name;
}

QString PlayReviewWindow::pointsText(int points) const {
  return points == 1 ? tr("1 point") : tr("%1 points").arg(points);
}

// Picks one of three wordings: the card cost only the game, points and the game, or points alone.
// A cost of 6 with costsGame false gives "Trick 3: the ... cost 6 points; the ... would have kept
// them." The trick number is filled in first and the texts in one call, so a percent sign in a
// card name is not taken for a place marker.
QString PlayReviewWindow::costText(const CardReview& card) const {
  if (card.costsGame && card.cost == 0)
    return tr("Trick %1: the %2 cost the game; the %3 would have kept it.")
        .arg(card.trick)
        .arg(cardText(card.card), cardText(card.bestCard));
  if (card.costsGame)
    return tr("Trick %1: the %2 cost %3 and the game; the %4 would have kept them.")
        .arg(card.trick)
        .arg(cardText(card.card), pointsText(card.cost), cardText(card.bestCard));
  return tr("Trick %1: the %2 cost %3; the %4 would have kept them.")
      .arg(card.trick)
      .arg(cardText(card.card), pointsText(card.cost), cardText(card.bestCard));
}

// Joins what the cards cost with how the game stood under best play. One costly card and 6 points
// lost in a winnable declarer's game give "1 card cost 6 points; the game was won with best play."
QString PlayReviewWindow::headlineOf(const PlayReview& review) const {
  if (review.cards.empty()) return tr("You played no card in this hand.");
  const int costly = review.costlyCards();
  QString cost;
  if (costly == 0)
    cost = tr("None of your cards cost anything");
  else if (review.pointsLost() == 0)
    cost = costly == 1 ? tr("1 card cost the game") : tr("%1 cards cost the game").arg(costly);
  else
    cost = costly == 1 ? tr("1 card cost %1").arg(pointsText(review.pointsLost()))
                       : tr("%1 cards cost %2").arg(costly).arg(pointsText(review.pointsLost()));
  QString outcome;
  // startWins is told from the declarer's side, so for a defender true is the bad outcome.
  if (review.seatDeclarer)
    outcome = review.startWins ? tr("the game was won with best play") : tr("the game was lost even with best play");
  else
    outcome = review.startWins ? tr("the declarer won the game even against best defence")
                               : tr("the game was defeated with best defence");
  return tr("%1; %2.").arg(cost, outcome);
}

QString PlayReviewWindow::detailsOf(const PlayReview& review) const {
  QStringList lines;
  if (!review.seatInHand) return {};
  // A seat that was in the hand but played no card still gets the bidding lines below.
  if (!review.cards.empty()) {
    // A Null is decided by tricks, so no points are named for it.
    if (review.isNull)
      lines << (review.startWins ? tr("With every card open the declarer got through without a trick.")
                                 : tr("With every card open the declarer had to take a trick."));
    else
      lines << tr("With every card open the declarer's side was worth %1 points from the first card; it took %2.")
                   .arg(review.startValue)
                   .arg(review.endValue);
    for (const CardReview& card : review.cards)
      if (card.costly()) lines << costText(card);
    lines << tr("The Expert, seeing only what you could see, chose your card %1 of %2 times.")
                 .arg(review.agreements())
                 .arg(review.cards.size());
  }
  const BiddingReview& bid = review.bidding;
  // A bid or limit of 0 means the seat passed.
  const QString yourBid = bid.seatBid > 0 ? tr("You bid up to %1").arg(bid.seatBid) : tr("You passed");
  const QString expertBid = bid.expertLimit > 0 ? tr("the Expert would have bid up to %1 (%2).")
                                                      .arg(bid.expertLimit)
                                                      .arg(gameText(bid.expertGame, bid.expertHand))
                                                : tr("the Expert would have passed.");
  lines << tr("%1; %2").arg(yourBid, expertBid);
  if (bid.declared) {
    const QString declared = gameText(bid.expertDeclaredGame, bid.expertDeclaredHand);
    const QString outcome = bid.expertDeclaredWins ? tr("won") : tr("lost");
    if (isNullGameType(bid.expertDeclaredGame))
      lines
          << tr("With your cards the Expert would have declared %1: with every card open, %2.").arg(declared, outcome);
    else
      lines << tr("With your cards the Expert would have declared %1: with every card open, %2 points, %3.")
                   .arg(declared)
                   .arg(bid.expertDeclaredValue)
                   .arg(outcome);
    // Takes startWins and startValue, not the end values, so both games are compared with every
    // card open and before any mistake in play.
    const QString yours = review.startWins ? tr("won") : tr("lost");
    if (review.isNull)
      lines << tr("Your game with every card open: %1.").arg(yours);
    else
      lines << tr("Your game with every card open: %1 points, %2.").arg(review.startValue).arg(yours);
  }
  return lines.join('\n');
}

// Distinguishes the same three cases as costText and must be kept in step with it.
QString PlayReviewWindow::markText(const CardReview& card) const {
  if (card.costsGame && card.cost == 0) return tr("Cost the game; better: %1").arg(cardText(card.bestCard));
  if (card.costsGame) return tr("Cost %1 and the game; better: %2").arg(pointsText(card.cost), cardText(card.bestCard));
  return tr("Cost %1; better: %2").arg(pointsText(card.cost), cardText(card.bestCard));
}

std::vector<CostlyCard> PlayReviewWindow::marks() const {
  std::vector<CostlyCard> result;
  if (!review_) return result;
  for (const CardReview& card : review_->cards)
    if (card.costly()) result.push_back({card.trick, card.card, ui::utf8(markText(card))});
  return result;
}

}  // namespace skat::dialogs
