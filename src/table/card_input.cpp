/*
 * Turns mouse, drag and key input into one chosen card and hands it to the HumanActions port.
 * Clicks, function keys, Y and Z, Escape and Enter on a card meet in cardClicked; a drop goes
 * through proposeCard. The keyboard focus is a stop number kept beside the list of stops it was
 * chosen from, and refreshFocus must run after the hand changes so that both stay in step. An
 * event filter on the whole application watches key releases and keeps the yellow mark on its
 * card. The state is only read here; the answer to a choice comes from outside, through setTurn.
 */
#include "table/card_input.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>

#include "rules/hand_sort.h"
#include "rules/tables.h"
#include "stencil_box.h"
#include "table/card_layer.h"
#include "table/hand_focus.h"
#include "table/obvious_card.h"
#include "table/table_geometry.h"
#include "table/table_surface.h"

namespace skat::table {

// The keyboard's mark on the focused card of the human's hand (or on the
// skat pocket): a thick yellow frame edged in black, which shows on every
// table colour and card design, as thick as the card is large.
class FocusMark : public QWidget {
 public:
  explicit FocusMark(QWidget* parent) : QWidget(parent) {
    setObjectName("focusMark");
    // The mark lies over the card, so mouse events have to pass through it for the card to be
    // clicked or dragged.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }
  // Frames `target` (the card's rect in the parent) with a line `thickness`
  // pixels wide.
  void frame(QRect target, int thickness) {
    thickness_ = thickness;
    // Leaves room outside the card for the black edge. With thickness 3 the widget reaches 3
    // pixels beyond the card; the line's centre runs 2.5 pixels inside the widget, so the 5 pixel
    // black pen just fits without being cut off.
    const int out = thickness_ / 2 + 2;
    setGeometry(target.adjusted(-out, -out, out, out));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double edge = (thickness_ + 2) / 2.0;
    const QRectF line = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
    const double radius = thickness_ * 1.5;
    painter.setBrush(Qt::NoBrush);
    // The black pen is two pixels wider than the yellow one drawn over the same line, so one pixel
    // of black stays visible on either side. The order of the two strokes matters.
    painter.setPen(QPen(QColor(0, 0, 0), thickness_ + 2));
    painter.drawRoundedRect(line, radius, radius);
    painter.setPen(QPen(QColor(255, 214, 0), thickness_));
    painter.drawRoundedRect(line, radius, radius);
  }

 private:
  int thickness_ = 3;
};

CardInput::CardInput(const GameState& state, HumanActions& human, CardLayer& layer, TableSurface* surface,
                     QWidget* window)
    : state_(state), human_(human), layer_(layer), surface_(surface), window_(window) {
  for (int card = 1; card <= kCardsInDeck; ++card) {
    auto* box = layer_.picture(card);
    connect(box, &stencilbox::StencilBox::Click, this, [this, card] { cardClicked(card); });
    connect(box, &stencilbox::StencilBox::MouseDown, this, [this, card](int button, int, double, double) {
      if (button == 1) {
        // Only remembers where the press began; the drag starts in MouseMove, so a plain click
        // stays a click.
        dragCard_ = card;
        dragStart_ = QCursor::pos();
      }
    });
    connect(box, &stencilbox::StencilBox::MouseMove, this, [this, box, card](int buttons, int, double, double) {
      if ((buttons & 1) == 0 || dragCard_ != card) return;
      // Small trembles of the hand do not count as a drag: the pointer must first travel the
      // platform's start distance.
      if ((QCursor::pos() - dragStart_).manhattanLength() < QApplication::startDragDistance()) return;
      // Cleared before exec, which returns only when the drag is over, so that further moves of
      // the same press cannot start a second drag.
      dragCard_ = 0;
      auto* drag = new QDrag(box);
      auto* data = new QMimeData;
      data->setData(kCardMime, QByteArray::number(card));
      drag->setMimeData(data);
      // The mask colour becomes transparent, so the dragged picture shows the card's shape and not
      // its full rectangle.
      drag->setPixmap(QPixmap::fromImage(ui::withTransparency(box->Picture(), ui::kCardMaskColour)));
      drag->setHotSpot(box->mapFromGlobal(QCursor::pos()));
      drag->exec(Qt::MoveAction);
    });
    connect(box, &stencilbox::StencilBox::MouseUp, this, [this](int button, int, double, double) {
      if (button == 2) {
        // While this flag is set, humanMayChooseCard refuses clicks, so asking for the review menu
        // does not play the card. Releasing another button on a card, or any key that reaches
        // keyReleased, clears it.
        rightButtonFlag_ = true;
        emit reviewMenuRequested(QCursor::pos());
      } else {
        rightButtonFlag_ = false;
      }
    });
  }
  for (int i = 0; i < 10; ++i) {
    at(fKeyLabels_, i) = new QLabel(QString("F%1").arg(i + 1), surface_);
    // A label must not swallow a click meant for what lies beneath it.
    at(fKeyLabels_, i)->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  for (int slot = 1; slot <= 2; ++slot) {
    auto* label = new QLabel(slot == 1 ? "Y" : "Z", surface_);
    label->hide();
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    at(skatKeyLabels_, slot) = label;
  }
  focusMark_ = new FocusMark(surface_);
  connect(surface_, &TableSurface::dropped, this, &CardInput::proposeCard);
  connect(surface_, &TableSurface::focusEntered, this, &CardInput::focusEntered);
  connect(surface_, &TableSurface::focusLeft, this, &CardInput::placeFocusMark);
  surface_->setKeys(this);
  // Installed on the application because key releases go to whichever widget has the focus, and
  // because the cards' own move, show and hide events are needed too.
  qApp->installEventFilter(this);
}

// Undoes the two registrations of the constructor. The surface must still exist at this point,
// since it is told to forget its key handler.
CardInput::~CardInput() {
  qApp->removeEventFilter(this);
  surface_->setKeys(nullptr);
}

// Called for each new thing the program waits for, and again when a card was refused. It decides
// whether the focus starts afresh or stays, then lets refreshFocus check it against the present
// hand.
void CardInput::setTurn(HumanTurn turn) {
  turn_ = turn;
  if (turn == HumanTurn::PlayCard) playTurnTrick_ = state_.trickNumber;
  if (turn == HumanTurn::PlayCard) {
    // A new turn (not the same one asked again after a refused card) starts
    // on the first card that may be played.
    const int key = state_.trickNumber * 16 + countCards(state_, kHumanSeat);
    if (key != focusTurn_) {
      focusTurn_ = key;
      focusedStop_ = firstPlayableCard(state_);
      // Renewed together with the focus, so that keptFocus in refreshFocus compares the new stop
      // with the list it belongs to.
      shownStops_ = focusStops(state_, false);
      surface_->setFocus(Qt::OtherFocusReason);
    }
  } else {
    // No trick yields -1, so the next request for a card counts as a new turn.
    focusTurn_ = -1;
    // A new hand's skat exchange starts at its first card.
    if (turn == HumanTurn::Bid || turn == HumanTurn::TakeSkat || turn == HumanTurn::EndOfHand) focusedStop_ = 0;
    if (turn == HumanTurn::Discard) {
      // Zero means that no stop is chosen yet; during the exchange a stop already chosen is kept
      // from one laid-away card to the next.
      if (focusedStop_ == 0) focusedStop_ = firstPlayableCard(state_);
      surface_->setFocus(Qt::OtherFocusReason);
    }
  }
  refreshFocus();
}

bool CardInput::humanMayChooseCard() const { return !state_.cardInputLocked && !rightButtonFlag_; }

// A drop needs only an unlocked input; unlike a click it is not held back by the right button's
// flag.
void CardInput::proposeCard(int card) {
  if (state_.cardInputLocked) return;
  human_.chooseCard(card);
}

void CardInput::cardClicked(int card) {
  if (!humanMayChooseCard()) return;
  human_.chooseCard(card);
}

// --- The keyboard in the hand ---

bool CardInput::exchangeTurn() const { return turn_ == HumanTurn::Discard && state_.tableMode == kModeSkatExchange; }

// Gate for the arrows, Tab, Enter and the mark. The function keys, Y, Z and Escape do not pass
// through it; keyReleased has its own conditions for them.
bool CardInput::handKeysActive() const {
  const bool waitingForCard = turn_ == HumanTurn::PlayCard || turn_ == HumanTurn::Discard;
  return waitingForCard && state_.tableMode != kModeTableReview && !endOfHandOpen_;
}

// keptFocus needs the old list as well as the new one, so shownStops_ is replaced only after the
// call.
void CardInput::refreshFocus() {
  std::vector<int> stops = focusStops(state_, exchangeTurn());
  focusedStop_ = keptFocus(shownStops_, stops, focusedStop_);
  shownStops_ = std::move(stops);
  placeFocusMark();
}

// An empty rect means there is nothing to frame, for instance while the card's picture is hidden
// during a movement; placeFocusMark then hides the mark.
QRect CardInput::stopRect(int stop) const {
  if (stop == kPocketStop) return layer_.pocketRect();
  const auto* box = layer_.picture(stop);
  if (!box || !box->isVisibleTo(surface_)) return {};
  return box->geometry();
}

bool CardInput::focusMarkShown() const { return focusMark_->isVisibleTo(surface_); }

void CardInput::hideFocusMark() { focusMark_->hide(); }

void CardInput::placeFocusMark() {
  // The mark shows only with a chosen stop, active hand keys and the window's focus on the table
  // itself; when a button takes the focus, the mark goes.
  const QRect target =
      focusedStop_ != 0 && handKeysActive() && window_->focusWidget() == surface_ ? stopRect(focusedStop_) : QRect();
  if (target.isEmpty()) {
    focusMark_->hide();
    return;
  }
  // A card 90 pixels wide gets a line of 5; below 72 pixels the minimum of 3 applies.
  focusMark_->frame(target, std::max(3, layer_.pictures().cardWidth() / 18));
  focusMark_->show();
  // The mark has to lie above the card, and the key names above the mark, hence this order of
  // raising.
  focusMark_->raise();
  raiseKeyLabels();
}

bool CardInput::moveFocus(int step) {
  if (!handKeysActive() || shownStops_.empty()) return false;
  focusedStop_ = stepFocus(shownStops_, focusedStop_, step);
  placeFocusMark();
  return true;
}

bool CardInput::tabPressed(bool next) {
  // The end-of-row test below needs the present stops, as the hand may have changed since the last
  // key.
  refreshFocus();
  if (!handKeysActive() || shownStops_.empty()) return false;
  // Past the last stop (or before the first) the focus goes on to the
  // table's buttons.
  if (focusedStop_ == (next ? shownStops_.back() : shownStops_.front())) return false;
  return moveFocus(next ? 1 : -1);
}

void CardInput::focusEntered(Qt::FocusReason reason) {
  refreshFocus();
  if (!shownStops_.empty() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
    // Tab enters at the first stop and Shift+Tab at the last; a focus gained in another way, such
    // as by a click, keeps the old stop.
    focusedStop_ = reason == Qt::TabFocusReason ? shownStops_.front() : shownStops_.back();
    placeFocusMark();
  }
}

bool CardInput::keyPressed(int key) {
  switch (key) {
    case Qt::Key_Left: return moveFocus(-1);
    case Qt::Key_Right: return moveFocus(1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // False tells the caller that the key was not used here.
      if (!handKeysActive()) return false;
      activateFocus();
      return true;
    default: return false;
  }
}

void CardInput::activateFocus() {
  refreshFocus();
  if (focusedStop_ == 0) return;
  if (focusedStop_ == kPocketStop) {
    // The laid-away cards come back, as by "Recall Skat Cards".
    if (exchangeTurn() && !state_.cardInputLocked) emit recallSkatRequested();
    return;
  }
  // Goes the way of a mouse click, so the same lock and right button checks apply.
  cardClicked(focusedStop_);
}

bool CardInput::escapeTakenByPanel() const {
  // A panel on the table that closes with Escape (the replay's) has it while
  // the focus is in it.
  for (const QWidget* w = QApplication::focusWidget(); w != nullptr && w != window_; w = w->parentWidget())
    if (w->property("takesEscape").toBool()) return true;
  return false;
}

bool CardInput::eventFilter(QObject* watched, QEvent* event) {
  // The mark follows its card wherever the card goes.
  if (focusedStop_ != 0 && watched == layer_.picture(focusedStop_) &&
      (event->type() == QEvent::Move || event->type() == QEvent::Show || event->type() == QEvent::Hide))
    placeFocusMark();
  if (event->type() != QEvent::KeyRelease || QApplication::activeWindow() != window_) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // A held key sends repeated releases; only the real one counts.
  if (key->isAutoRepeat()) return false;
  // Only the first receiver of the event acts on it.
  if (watched != window_ && watched != QApplication::focusWidget() && watched->isWidgetType()) return false;
  return keyReleased(key->key());
}

// The result tells the event filter whether to stop the event. The bidding panel is asked first,
// and while bidding runs the function keys and Escape choose no card.
bool CardInput::keyReleased(int k) {
  rightButtonFlag_ = false;
  const bool bidding = state_.biddingInProgress;
  bool panelTook = false;
  if (bidding && biddingKeys_) panelTook = biddingKeys_(k);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F10 && !bidding) {
    const int slot = k - Qt::Key_F1 + 1;
    // An empty slot has rank 0 and chooses nothing, yet the key still counts as used.
    if (at(state_.handRank, slot, kHumanSeat) != 0) cardClicked(cardOfSlot(state_, kHumanSeat, slot));
    return true;
  }
  if (k == Qt::Key_Y || k == Qt::Key_Z) {
    const int slot = k == Qt::Key_Y ? 1 : 2;
    if (at(state_.handRank, slot, kSkatHolder) != 0) cardClicked(cardOfSlot(state_, kSkatHolder, slot));
    // The panel's answer is passed on, whether or not a skat card was clicked.
    return panelTook;
  }
  if (k == Qt::Key_Escape && !bidding && turn_ == HumanTurn::PlayCard && state_.tableMode != kModeTableReview &&
      !escapeTakenByPanel()) {
    // With no obvious card the result is 0 and nothing is played, but Escape is still used up.
    if (const int card = obviousCard(state_, humanLeads(state_)); card != 0) cardClicked(card);
    return true;
  }
  return panelTook;
}

// --- The key names ---

void CardInput::setKeyFont(const QFont& font) {
  for (auto* label : fKeyLabels_) label->setFont(font);
  // Entry 0 of this array is a null pointer, so loops that use the labels start at 1.
  for (int slot = 1; slot <= 2; ++slot) at(skatKeyLabels_, slot)->setFont(font);
}

void CardInput::setKeyColour(const QColor& colour) {
  auto paint = [&colour](QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
  };
  for (auto* label : fKeyLabels_) paint(label);
  for (int slot = 1; slot <= 2; ++slot) paint(at(skatKeyLabels_, slot));
}

void CardInput::placeKeyLabels(const ui::LayoutScale& layout, int tableHeight) {
  // Worked out once from the first label, so that all ten names stand on one line.
  const int keyTop =
      keyLabelTop(layout, layer_.pictures().cardHeight(), fKeyLabels_[0]->sizeHint().height(), tableHeight);
  for (int i = 0; i < 10; ++i) {
    QLabel* label = at(fKeyLabels_, i);
    // The font may have changed since the label was last shown, and with it the size its text
    // needs.
    label->adjustSize();
    label->move(layout.x(kFKeyLeft[i]), keyTop);
  }
}

void CardInput::raiseKeyLabels() {
  for (auto* label : fKeyLabels_) label->raise();
}

void CardInput::showSkatKeys(const ui::LayoutScale& layout) {
  for (int slot = 1; slot <= 2; ++slot) {
    QLabel* key = at(skatKeyLabels_, slot);
    const DesignPoint p = kSkatKeyLabel[slot];
    key->move(layout.x(p.x), ui::LayoutScale::toPixels(p.y * layout.scaleY - layout.layoutShift));
    key->show();
  }
}

void CardInput::hideSkatKeys() {
  for (int slot = 1; slot <= 2; ++slot) at(skatKeyLabels_, slot)->hide();
}

bool CardInput::isKeyLabel(const QWidget* control) const {
  const auto among = [control](const auto& controls) {
    return std::find(controls.begin(), controls.end(), control) != controls.end();
  };
  return among(fKeyLabels_) || among(skatKeyLabels_);
}

}  // namespace skat::table
