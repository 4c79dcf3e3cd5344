/*
 * Holds the table's card widgets and puts them where the game state says they belong: in the hand,
 * the trick, the open hands, the fans of backs or the skat pocket. Each card has one widget for
 * the whole game, which is moved, shown and hidden, so a card cannot appear twice. Places are
 * computed from the current layout, and several methods recognise a card's role by comparing its
 * position with such a place. Animated cards are drawn by the mover while their own widget is
 * hidden. When the layout changes, shownCards must run before setPictures and showAgain after it.
 */
#include "table/card_layer.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "rules/hand_sort.h"
#include "rules/tables.h"
#include "rules/trump_coding.h"
#include "stencil_box.h"
#include "table/table_geometry.h"
#include "table/table_surface.h"

namespace skat::table {

// Where a seat's card lands in a trick: a rounded outline.
class TrickMark : public QWidget {
 public:
  TrickMark(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour_, 1));
    // Half a pixel inwards puts the one pixel line on pixel centres, so it is neither blurred nor
    // cut at the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  }

 private:
  QColor colour_;
};

// Finds the card of a slot whether it is still held or already played. A mark of 42 means rank 4
// and suit 2; a mark below 10 has no rank, so the slot names no card and the result is 0.
int cardOfSlot(const GameState& state, int holder, int slot) {
  if (at(state.handRank, slot, holder) != 0) return cardNumberAt(state, holder, slot);
  // A played slot keeps rank * 10 + suit of its card.
  const int mark = at(state.handSuit, slot, holder);
  if (mark < 10) return 0;
  return cardNumber(state, mark / 10, mark % 10);
}

// Creates every widget once, hidden and without pictures; setPictures must follow before anything
// can be shown properly. The surface is their Qt parent and deletes them.
CardLayer::CardLayer(const GameState& state, TableSurface* surface)
    : state_(state), surface_(surface), mover_(std::make_unique<CardMover>(surface)) {
  for (int card = 1; card <= kCardsInDeck; ++card) {
    auto* box = new stencilbox::StencilBox(surface_);
    box->hide();
    // A card dropped on top of another one is thus offered to the table beneath, which reports the
    // drop.
    box->setAcceptDrops(false);
    box->setFocusPolicy(Qt::NoFocus);  // a click leaves the keyboard's focus with the table
    at(cards_, card) = box;
  }
  for (int seat = 1; seat <= 3; ++seat) {
    for (auto& back : at(fans_, seat)) {
      back = new stencilbox::StencilBox(surface_);
      back->hide();
      // The backs are mere decoration and must not catch clicks or drags.
      back->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
  }
  for (int seat = 1; seat <= 4; ++seat) {
    // Seats 1 and 3 get yellow outlines, seats 2 and 4 green ones.
    at(trickMarks_, seat) = new TrickMark(surface_, seat % 2 == 1 ? QColor(255, 255, 0) : QColor(0, 255, 0));
    at(trickMarks_, seat)->hide();
  }
  pocketSlot_ = new QWidget(surface_);
  pocketSlot_->hide();
  pocketSlot_->setAttribute(Qt::WA_TransparentForMouseEvents);
  pocketSlot_->setAutoFillBackground(true);
  pocketCover_ = new QLabel(surface_);
  pocketCover_->hide();
}

CardLayer::~CardLayer() = default;

// Takes over a new layout and card size. Both are stored first, because the places and sizes below
// are computed from them. The deck's cards are only resized, not moved; showAgain does that.
void CardLayer::setPictures(const ui::LayoutScale& layout, ui::CardPictures pictures, int topDrop, QRect buttons) {
  layout_ = layout;
  pictures_ = std::move(pictures);
  topDrop_ = topDrop;
  buttons_ = buttons;
  const QSize size = cardSize();
  for (int card = 1; card <= kCardsInDeck; ++card) {
    auto* box = at(cards_, card);
    box->setMaskColor(0x808080);
    box->setPicture(at(pictures_.faces, card));
    box->setMaskPicture(at(pictures_.faces, card));
    box->resize(size);
  }
  // Indexed by seat; entry 0 is unused because the fans begin at seat 1.
  const QImage* backs[4] = {nullptr, &pictures_.leftBack, &pictures_.back, &pictures_.rightBack};
  for (int seat = 1; seat <= 3; ++seat)
    for (int place = 0; place < 10; ++place) {
      auto* back = at(fans_, seat, place);
      back->setMaskColor(0x808080);
      back->setPicture(*backs[seat]);
      back->setMaskPicture(*backs[seat]);
      // Only seat 2's fan is moved down by topDrop_; the side fans stay at their layout place.
      back->move(fanPlace(layout_, seat, place) + QPoint(0, seat == 2 ? topDrop_ : 0));
      // Raised in the order of their places, so that each back overlaps the one before it.
      back->raise();
    }
  mover_->setCardSize(size);
  for (int seat = 1; seat <= 4; ++seat) at(trickMarks_, seat)->setGeometry(QRect(trickPlace(layout_, seat), size));
  // The pocket's cover is a cut-out of the old background in the old card size, so the pocket
  // counts as not built until buildPocket runs again.
  pocketBuilt_ = false;
}

// Gives nullptr for 0 and other numbers outside the deck, so callers with a doubtful card number
// have to check.
stencilbox::StencilBox* CardLayer::picture(int card) const {
  return card >= 1 && card <= kCardsInDeck ? at(cards_, card) : nullptr;
}

// The reverse of picture(): 0 means that the widget is not one of the deck's cards.
int CardLayer::cardOf(const QWidget* control) const {
  for (int card = 1; card <= kCardsInDeck; ++card)
    if (at(cards_, card) == control) return card;
  return 0;
}

QImage CardLayer::faceOf(int card) const {
  return card >= 1 && card <= kCardsInDeck ? at(pictures_.faces, card) : QImage();
}

// --- Cards at their places ---

void CardLayer::place(int card, QPoint to, bool front) {
  auto* box = picture(card);
  if (!box) return;
  box->move(to);
  box->show();
  if (front) box->raise();
  emit cardPlaced(card);
}

void CardLayer::hideAll() {
  for (int card = 1; card <= kCardsInDeck; ++card) at(cards_, card)->hide();
}

void CardLayer::showHumanHand() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Rank 0 marks a played slot; cardOfSlot would still name its card, so the rank is tested
    // first to keep that card out of the hand.
    const int card = at(state_.handRank, slot, kHumanSeat) != 0 ? cardOfSlot(state_, kHumanSeat, slot) : 0;
    if (card != 0) place(card, handPlace(layout_, slot));
  }
}

void CardLayer::showTrick() {
  // The clamp keeps the index inside the table of played cards before the first trick and after
  // the last.
  const int trick = std::clamp(state_.trickNumber, 1, kTricks);
  for (int seat = 1; seat <= 4; ++seat) {
    const int rank = at(state_.playedRank, trick, seat);
    if (rank == 0) continue;
    const int card = cardNumber(state_, rank, at(state_.playedSuit, trick, seat));
    place(card, trickPlace(layout_, seat));
  }
}

// Hides a played card only if it still stands at its place in the hand; one that already lies in
// the trick has another position and stays visible.
void CardLayer::hidePlayedHandCards() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int card = cardOfSlot(state_, kHumanSeat, slot);
    if (card != 0 && at(state_.handRank, slot, kHumanSeat) == 0 && picture(card)->pos() == handPlace(layout_, slot))
      picture(card)->hide();
  }
}

// Shows one unbroken run of `shown` backs, beginning at the place firstFanPlace chooses, and hides
// the others. If 4 backs begin at place 3, places 3 to 6 are visible. Zero hides the whole fan.
void CardLayer::thinFan(int seat, int shown) {
  if (seat < 1 || seat > 3) return;
  shown = std::clamp(shown, 0, 10);
  const int first = firstFanPlace(shown);
  for (int place = 0; place < 10; ++place) at(fans_, seat, place)->setVisible(place >= first && place < first + shown);
}

void CardLayer::showFans(bool show) {
  // Between two tricks the trick just gathered no longer counts.
  for (int seat = 1; seat <= 3; ++seat) {
    const bool visible = show && seat != state_.sitOutSeat;
    thinFan(seat, visible ? countCards(state_, seat) : 0);
  }
}

int CardLayer::backsShown(int seat) const {
  if (seat < 1 || seat > 3) return 0;
  int shown = 0;
  for (const auto* back : at(fans_, seat))
    if (back->isVisibleTo(surface_)) ++shown;
  return shown;
}

QRect CardLayer::fanBounds(int seat) const {
  QRect bounds;
  if (seat < 1 || seat > 3) return bounds;
  for (const auto* back : at(fans_, seat))
    if (back->isVisibleTo(surface_)) bounds = bounds.united(back->geometry());
  return bounds;
}

// Puts the card down and takes one back from the seat's fan. In trick 3 seven backs remain, as 10
// - 3 counts the card just played as gone.
void CardLayer::showCardAtTrickPlace(int seat, int card) {
  place(card, trickPlace(layout_, seat));
  // From the second trick on this declarer's hand lies open, so there must be no backs to bring
  // out again.
  const bool openNullDeclarer =
      state_.kind() == kKindNullOuvert && seat == state_.declarerSeat && state_.trickNumber > 1;
  if (seat != state_.sitOutSeat && !state_.nullSettled && !openNullDeclarer) thinFan(seat, 10 - state_.trickNumber);
}

// Movements are ended first, because the landing step of moveCard shows its card again and could
// fill a place that was just cleared. Cards are found by position, so those lying elsewhere are
// untouched.
void CardLayer::clearTrickPlaces() {
  finishMoving();
  for (int seat = 1; seat <= 4; ++seat) {
    const QPoint trick = trickPlace(layout_, seat);
    for (int card = 1; card <= kCardsInDeck; ++card) {
      auto* box = at(cards_, card);
      if (box->isVisible() && box->pos() == trick) box->hide();
    }
  }
}

void CardLayer::setTrickMarkVisible(int seat, bool visible) {
  if (seat < 1 || seat > 4) return;
  at(trickMarks_, seat)->setVisible(visible);
}

bool CardLayer::trickMarkVisible(int seat) const {
  return seat >= 1 && seat <= 4 && at(trickMarks_, seat)->isVisible();
}

void CardLayer::hideTrickMarks() {
  for (int seat = 1; seat <= 4; ++seat) at(trickMarks_, seat)->hide();
}

// --- Open hands ---

QPoint CardLayer::openPlace(int seat, int place) const {
  return openHandPlaceOnTable(layout_, seat, place, {topDrop_, cardSize(), surface_->width(), buttons_});
}

// Tells whether a slot's mark, rank * 10 + suit, is the card this seat has in the present trick.
// Without a played card the rank is 0 and the answer is false.
bool CardLayer::playedInCurrentTrick(int seat, int mark) const {
  const int trick = std::clamp(state_.trickNumber, 1, kTricks);
  return at(state_.playedRank, trick, seat) != 0 &&
         mark == at(state_.playedRank, trick, seat) * 10 + at(state_.playedSuit, trick, seat);
}

// Lays out a seat's cards face up, in three uses: a plain open hand, an open hand that plays one
// card, and a review of the hand as it was after a number of tricks. The first two close the gaps
// of played cards; the review keeps them. If a card is to be played, it is first laid in the row
// and then moved to the trick.
void CardLayer::showOpenHand(int seat, OpenHandRequest request) {
  if (seat < 1 || seat > 3) return;
  thinFan(seat, 0);
  // Remembered so that showOpenHands can lay the hand out again; a review is passing and leaves no
  // such trace.
  if (!request.isReview()) at(openHands_, seat) = true;
  // Keeps seat 2's shrinking row about centred: at trick 5 it begins at place 2, so two places
  // stay free before it. The other seats, and a review, begin at 0.
  int spot = seat == 2 && !request.isReview() ? (state_.trickNumber - 1) / 2 : 0;
  int moving = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const bool held = at(state_.handRank, slot, seat) != 0;
    int card = held ? cardOfSlot(state_, seat, slot) : 0;
    const int mark = at(state_.handSuit, slot, seat);
    if (request.isReview() && !held) {
      // A card played in one of the first tricks leaves its place empty.
      bool playedEarly = false;
      for (int t = 1; t <= request.tricks() && t <= kTricks; ++t)
        if (mark == at(state_.playedRank, t, seat) * 10 + at(state_.playedSuit, t, seat)) playedEarly = true;
      // Cards played after the reviewed tricks were still in the hand then, so they are shown
      // although the slot is now marked as played.
      card = playedEarly ? 0 : cardOfSlot(state_, seat, slot);
      if (card != 0) place(card, openPlace(seat, spot));
      // Advances even past an empty place, so the remaining cards do not slide together in a
      // review.
      ++spot;
      continue;
    }
    if (!held) {
      // A card of an earlier trick is gone from the open hand (a review may
      // have left it in its place).
      const int played = cardOfSlot(state_, seat, slot);
      // A card of the present trick must stay visible, as it lies on the table or is on its way
      // there.
      if (played != 0 && !playedInCurrentTrick(seat, mark)) picture(played)->hide();
      continue;
    }
    place(card, openPlace(seat, spot));
    if (request.playsCard() && slot == request.slot()) moving = card;
    ++spot;
  }
  // The search above meets only held cards, so a slot already marked as played is looked up by its
  // mark. If it names no card either, nothing moves.
  if (moving == 0) {
    // The chosen slot was already marked as played: take the trick's card.
    if (request.playsCard()) {
      const int mark = at(state_.handSuit, request.slot(), seat);
      if (mark >= 10) moving = cardNumber(state_, mark / 10, mark % 10);
    }
    if (moving == 0) return;
  }
  moveCard(moving, trickPlace(layout_, seat), openHandCardTiming(state_.cardSpeed));
}

// Lays the remembered open hands out again from the present state, leaving out the seat that sits
// out.
void CardLayer::showOpenHands() {
  for (int seat = 1; seat <= 3; ++seat)
    if (at(openHands_, seat) && seat != state_.sitOutSeat) showOpenHand(seat, OpenHandRequest::layOpen());
}

// --- Movement ---

void CardLayer::moveCard(int card, QPoint to, MoveTiming timing, const std::function<void()>& landed) {
  auto* box = picture(card);
  if (!box) return;
  // The mover draws the face on the way, so the widget is hidden to avoid a second copy. A hidden
  // widget keeps its position, which is still read as the start of the path.
  box->hide();
  mover_->move({faceOf(card), movementPath(box->pos(), to, timing.steps, timing.stride), timing.stepMs,
                [this, card, to, landed] {
                  // The caller's step runs before the card appears, so a trick mark is gone by the
                  // time the card covers its place.
                  if (landed) landed();
                  place(card, to);
                }});
}

void CardLayer::moveHumanCardToTrick(int card) {
  moveCard(card, trickPlace(layout_, kHumanSeat), humanCardTiming(state_.cardSpeed),
           [this] { at(trickMarks_, kHumanSeat)->hide(); });
}

// --- The skat pocket ---

void CardLayer::buildPocket(const QPixmap& background) {
  const QPoint pocket = pocketPlace(layout_);
  const int w = pictures_.cardWidth();
  const int h = pictures_.cardHeight();
  pocketSlot_->setGeometry(pocket.x() - 3, pocket.y(), w + 6, 7);
  QPalette palette = pocketSlot_->palette();
  palette.setColor(QPalette::Window, QColor(40, 24, 8));
  pocketSlot_->setPalette(palette);
  // The cover looks exactly like the table behind it, so a card rising into
  // the slot disappears under it.
  const QRect coverRect(pocket.x() - 3, pocket.y() - h, w + 6, h);
  pocketCover_->setGeometry(coverRect);
  pocketCover_->setPixmap(background.copy(coverRect));
  pocketSlot_->show();
  // Below everything else on the table, so that cards pass in front of the slot.
  pocketSlot_->lower();
  pocketBuilt_ = true;
}

// Movements end first, because the last step of dropIntoPocket shows the slot again and would undo
// the hiding.
void CardLayer::hidePocket() {
  finishMoving();
  pocketSlot_->hide();
  pocketCover_->hide();
}

bool CardLayer::pocketShown() const { return pocketSlot_->isVisibleTo(surface_); }

// Covers the slot and the card-high area above it, which the keyboard's mark frames as one stop.
// Empty while the pocket is hidden.
QRect CardLayer::pocketRect() const {
  if (!pocketShown()) return {};
  const QRect slot = pocketSlot_->geometry();
  return QRect(slot.left(), slot.top() - pictures_.cardHeight(), slot.width(), pictures_.cardHeight() + slot.height());
}

bool CardLayer::isPocketCover(const QWidget* control) const { return control == pocketCover_; }

// Card 0 clears the slot. The old card is hidden only if it still lies at its skat place, since it
// may meanwhile have been taken into the hand.
void CardLayer::showSkatCard(int slot, int card) {
  if (slot < 1 || slot > 2) return;
  const int old = at(skatShown_, slot);
  if (card == 0) {
    if (old != 0 && picture(old)->pos() == skatCardPlace(layout_, slot)) picture(old)->hide();
    at(skatShown_, slot) = 0;
    return;
  }
  at(skatShown_, slot) = card;
  place(card, skatCardPlace(layout_, slot));
}

// Hands the mover two movements: down to the pocket, then up behind the cover. The card's own
// widget stays hidden afterwards, as no landing step places it again.
void CardLayer::dropIntoPocket(int card) {
  auto* box = picture(card);
  if (!box) return;
  const MoveTiming timing = pocketTiming(state_.cardSpeed);
  const QPoint pocket = pocketPlace(layout_);
  box->hide();
  // The card has left its skat place, so a later showSkatCard must not treat it as still shown
  // there.
  for (int slot = 1; slot <= 2; ++slot)
    if (at(skatShown_, slot) == card) at(skatShown_, slot) = 0;
  mover_->move({faceOf(card), movementPath(box->pos(), pocket, timing.steps, timing.stride), timing.stepMs, [] {}});
  // Then it rises into the slot under the cover.
  std::vector<QPoint> rise;
  // Six steps up to 85 percent of the card's height: a card 120 pixels high rises 17 pixels a
  // step, 102 in all.
  for (int k = 1; k <= 6; ++k)
    rise.push_back({pocket.x(), pocket.y() - static_cast<int>(k * 0.85 * pictures_.cardHeight() / 6)});
  mover_->move({faceOf(card), rise, 30, [this] {
                  pocketCover_->hide();
                  pocketSlot_->show();
                }});
  pocketCover_->show();
  // Raised last so that it lies over the rising card; the second movement's landing step hides it
  // again.
  pocketCover_->raise();
}

// --- Sorting and new layouts ---

std::array<int, kSlots + 1> CardLayer::handCardsAtPlaces() const {
  std::array<int, kSlots + 1> shown{};
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (at(state_.handRank, slot, kHumanSeat) == 0) continue;
    const int card = cardOfSlot(state_, kHumanSeat, slot);
    const auto* box = picture(card);
    if (box && box->isVisible() && box->pos() == handPlace(layout_, slot)) at(shown, slot) = card;
  }
  return shown;
}

void CardLayer::placeHandCards(const std::array<int, kSlots + 1>& shown) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (at(state_.handRank, slot, kHumanSeat) == 0) continue;
    const int card = cardOfSlot(state_, kHumanSeat, slot);
    // Looks for the card and not its slot, since sorting changes the slots. A held card that was
    // not shown before stays as it was.
    if (std::find(shown.begin(), shown.end(), card) != shown.end()) place(card, handPlace(layout_, slot));
  }
}

// Notes each visible card with its role, found by comparing positions with the present layout. It
// must run while layout_ is still the one the cards were placed by, or every card would count as
// Other.
std::vector<CardLayer::ShownCard> CardLayer::shownCards() const {
  using Where = ShownCard::Where;
  std::vector<ShownCard> shown;
  for (int card = 1; card <= kCardsInDeck; ++card) {
    const auto* box = at(cards_, card);
    if (!box->isVisibleTo(surface_)) continue;
    ShownCard kept{Where::Other, card, 0, box->pos()};
    for (int i = 1; i <= kSlots && kept.where == Where::Other; ++i)
      if (box->pos() == handPlace(layout_, i)) kept = {Where::Hand, card, i, box->pos()};
    for (int i = 1; i <= 4 && kept.where == Where::Other; ++i)
      if (box->pos() == trickPlace(layout_, i)) kept = {Where::Trick, card, i, box->pos()};
    for (int i = 1; i <= 2 && kept.where == Where::Other; ++i)
      if (box->pos() == skatCardPlace(layout_, i)) kept = {Where::Skat, card, i, box->pos()};
    shown.push_back(kept);
  }
  return shown;
}

// Moves the noted cards to the matching places of the new layout; `old` is the layout they were
// noted under. Their visibility and stacking stay as they are, and cardPlaced is not sent.
void CardLayer::showAgain(const std::vector<ShownCard>& shown, const ui::LayoutScale& old) {
  using Where = ShownCard::Where;
  for (const ShownCard& kept : shown) {
    QPoint to;
    switch (kept.where) {
      case Where::Hand: to = handPlace(layout_, kept.index); break;
      case Where::Trick: to = trickPlace(layout_, kept.index); break;
      case Where::Skat: to = skatCardPlace(layout_, kept.index); break;
      case Where::Other:
        // A card at no known place keeps its relative position: x 200 at scale 1.0 becomes 300 at
        // scale 1.5.
        to = QPoint(static_cast<int>(std::lround(kept.pos.x() * layout_.scaleX / old.scaleX)),
                    static_cast<int>(std::lround(kept.pos.y() * layout_.scaleY / old.scaleY)));
        break;
    }
    at(cards_, kept.card)->move(to);
  }
}

}  // namespace skat::table
