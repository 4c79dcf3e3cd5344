/*
 * Puts the human's turn in the bidding on the table as a child widget and turns clicks, keys and
 * typed numbers into an answer or a limit for HumanActions. open() clears the old answer, fills
 * the controls for the role and shows the panel; answer() or acceptUpTo() posts the result, then
 * close() hides it. The scroll bars hold the numbers that are sent, while boxes and label follow
 * them. settingValue_ marks changes the code itself makes to a bar. placeControls() has to run
 * before placePanel(), which needs its fullHeight_ and shifts the accept row.
 */
#include "dialogs/bidding_panel.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <algorithm>

#include "dialogs/window_shapes.h"
#include "players/bid_list.h"
#include "rules/text_ids.h"
#include "ui/design_pixels.h"
#include "ui/program_fonts.h"
#include "ui/qt_text.h"

namespace skat::dialogs {
namespace {

// Places of the panel's controls in design twips (left, top, width, height).
using ui::DesignRect;
constexpr int kPanelDesignHeight = 2400;
constexpr DesignRect kPassButton{360, 360, 800, 350};
constexpr DesignRect kBidScroll{1320, 360, 2292, 350};
// Overlaps the Yes button (3636 + 372 = 4008, past 3840). That works because open() shows the bid
// box only to the sayer and Yes only to the hearer.
constexpr DesignRect kBidText{3636, 380, 372, 350};
constexpr DesignRect kYesButton{3840, 360, 800, 350};
constexpr DesignRect kOfferButton{4560, 360, 800, 350};
constexpr DesignRect kAcceptPicture{360, 1080, 4320, 1200};
constexpr DesignRect kAcceptLabel{1000, 1272, 2932, 400};
constexpr DesignRect kAcceptText{3600, 1320, 372, 300};
constexpr DesignRect kAcceptButton{1200, 1680, 1620, 300};
constexpr DesignRect kAcceptScroll{2880, 1680, 1092, 300};

constexpr int kBidScrollLargeStep = 6;
constexpr int kAcceptStep = 8;  // the limit starts this far above the bid
constexpr int kCornerPixels = 100;

const QColor kPanelYellow(255, 255, 128);
const QColor kOutlineBlue(0, 0, 255);

// t: the width factor of text boxes and their fonts; a portrait screen mixes
// in the vertical factor.
double textFactor(const ui::LayoutScale& layout) {
  // With scaleX 1 and scaleY 2 a portrait screen gives (3 * 2 + 1) / 4 = 1.75.
  return layout.portraitScreen ? (3 * layout.scaleY + layout.scaleX) / 4 : layout.scaleX;
}

// A text's place in pixels: as ui::pixelRect, but the width scaled by the
// text factor.
QRect textRect(const ui::LayoutScale& layout, const DesignRect& r, double textFactor) {
  return {layout.x(r.left), layout.y(r.top), ui::LayoutScale::toPixels(r.width * textFactor), layout.y(r.height)};
}

QString buttonStyle(int grey) {
  // A single arg() call fills the three %1 marks, so red, green and blue get the same grey.
  return QString(
             "QPushButton { background: rgb(%1,%1,%1); color: black; border: 1px solid rgb(64,64,64); "
             "border-radius: 3px; padding: 0px; }"
             "QPushButton:pressed { background: rgb(160,160,160); }"
             "QPushButton:focus { border: 2px solid rgb(0,0,160); }")
      .arg(grey);
}

QLineEdit* numberBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setMaxLength(3);
  box->setAlignment(Qt::AlignCenter);
  box->setFrame(false);
  // Zero digits are allowed so that the box can be emptied while typing. The validator limits only
  // the form; typed() checks the range.
  box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), box));
  box->setStyleSheet("QLineEdit { background: rgb(255,255,128); color: black; border: none; }");
  return box;
}

QScrollBar* newBidScrollBar(QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  // Setting the range can move the bar's value. The constructor connects valueChanged only after
  // this, so that move reaches no handler.
  bar->setRange(kLowestBid, kHighestBid);
  bar->setSingleStep(1);
  bar->setPageStep(kBidScrollLargeStep);
  return bar;
}

}  // namespace

BiddingPanel::BiddingPanel(const GameState& state, HumanActions& actions, const ui::LayoutScale& layout,
                           const std::string& programFolder, QWidget* table)
    : QWidget(table), state_(state), actions_(actions), layout_(layout) {
  // Qt no longer clears the background with this attribute, so paintEvent() has to fill the whole
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  acceptPicture_.load(ui::qt(programFolder + "acceptupto.png"));

  // Buttons 1 to 3 are indexed by their kBid... answer, 4 is the accept button. Slot 0 stays null,
  // and handleKey() uses 0 for "no button".
  for (int button = 1; button <= 4; ++button) {
    buttons_[button] = new QPushButton(this);
    buttons_[button]->setStyleSheet(buttonStyle(button == 4 ? 224 : 192));
    buttons_[button]->installEventFilter(this);
  }
  connect(buttons_[kBidOffer], &QPushButton::clicked, this, [this] { answer(kBidOffer); });
  connect(buttons_[kBidPass], &QPushButton::clicked, this, [this] { answer(kBidPass); });
  connect(buttons_[kBidYes], &QPushButton::clicked, this, [this] { answer(kBidYes); });
  connect(buttons_[4], &QPushButton::clicked, this, [this] { acceptUpTo(); });

  bidScroll_ = newBidScrollBar(this);
  acceptScroll_ = newBidScrollBar(this);
  bidText_ = numberBox(this);
  acceptText_ = numberBox(this);
  // A child hidden explicitly stays hidden when its parent is shown, and open() does not show this
  // one. The user reads the limit from acceptLabel_.
  acceptText_->hide();
  // The label shows the limit from the first open() on.
  acceptLabel_ = new QLabel(tr("allow bidding up to ....."), this);
  // Has to come after the controls are made, since it dereferences them.
  caption();
  acceptLabel_->setAlignment(Qt::AlignCenter);
  acceptLabel_->setStyleSheet("QLabel { color: white; background: transparent; }");
  // Key events go to the focused child first, not to the panel. The filter is what lets the
  // panel's keys work while a box or scroll bar has the focus.
  for (QWidget* control :
       {static_cast<QWidget*>(bidScroll_), static_cast<QWidget*>(acceptScroll_), static_cast<QWidget*>(bidText_),
        static_cast<QWidget*>(acceptText_), static_cast<QWidget*>(acceptLabel_)})
    control->installEventFilter(this);

  // Each bar passes its own remembered value by reference, so one handler can serve both without
  // mixing their directions of movement.
  connect(bidScroll_, &QScrollBar::valueChanged, this, [this](int v) { scrollMoved(bidScroll_, previousBid_, v); });
  connect(acceptScroll_, &QScrollBar::valueChanged, this,
          [this](int v) { scrollMoved(acceptScroll_, previousAccept_, v); });
  // textEdited fires for the user's typing but not for setText(), so a box updated from its scroll
  // bar does not report back to it.
  connect(bidText_, &QLineEdit::textEdited, this, [this](const QString& t) { typed(bidScroll_, t); });
  connect(acceptText_, &QLineEdit::textEdited, this, [this](const QString& t) { typed(acceptScroll_, t); });

  placeControls();
  // Without an explicit hide() the panel would appear together with the table; it has to wait for
  // open().
  hide();
}

void BiddingPanel::caption() {
  acceptText_->setToolTip(tr("enter the score to accept up to"));
  buttons_[4]->setToolTip(tr("press here to accept up to this this value"));
  setAccessibleName(tr("Bidding"));
  // A screen reader's names for the controls without a caption of their own.
  bidScroll_->setAccessibleName(tr("Your bid"));
  bidScroll_->setAccessibleDescription(tr("Moves through the bids; the box beside it shows the bid"));
  bidText_->setAccessibleName(tr("Your bid"));
  bidText_->setAccessibleDescription(tr("The bid you offer"));
  acceptScroll_->setAccessibleName(tr("Accept up to"));
  acceptScroll_->setAccessibleDescription(tr("Moves through the bids you let the bidding accept for you"));
  acceptText_->setAccessibleName(tr("Accept up to"));
  acceptText_->setAccessibleDescription(tr("The highest bid the bidding accepts for you"));
}

// tr() gives a finished string, so texts set earlier do not follow a new language by themselves
// and have to be set again.
void BiddingPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) caption();
  QWidget::changeEvent(event);
}

// Puts the controls at their design places for the current layout. placePanel() later moves the
// accept row, so a visible panel needs both calls, in this order.
void BiddingPanel::placeControls() {
  const double t = textFactor(layout_);
  const QFont buttonFont = ui::programFont(ui::FontFace::Arial, layout_.fontPixels(8.25, layout_.scaleX), {true});
  buttons_[kBidOffer]->setGeometry(ui::pixelRect(layout_, kOfferButton));
  buttons_[kBidPass]->setGeometry(ui::pixelRect(layout_, kPassButton));
  buttons_[kBidYes]->setGeometry(ui::pixelRect(layout_, kYesButton));
  buttons_[4]->setGeometry(ui::pixelRect(layout_, kAcceptButton));
  for (int button = 1; button <= 3; ++button) buttons_[button]->setFont(buttonFont);
  buttons_[4]->setFont(ui::programFont(ui::FontFace::Tahoma, layout_.fontPixels(7.5, layout_.scaleX), {true}));
  bidScroll_->setGeometry(ui::pixelRect(layout_, kBidScroll));
  acceptScroll_->setGeometry(ui::pixelRect(layout_, kAcceptScroll));
  bidText_->setGeometry(textRect(layout_, kBidText, t));
  bidText_->setFont(ui::programFont(ui::FontFace::Arial, layout_.fontPixels(10.5, t), {true}));
  acceptText_->setGeometry(textRect(layout_, kAcceptText, t));
  acceptText_->setFont(ui::programFont(ui::FontFace::Tahoma, layout_.fontPixels(7.5, t), {true}));
  acceptLabel_->setGeometry(textRect(layout_, kAcceptLabel, t));
  // Kept at full size as the starting point for setAcceptLabel(), which shrinks only a copy.
  acceptLabelFont_ = ui::programFont(ui::FontFace::Arial, layout_.fontPixels(8.25, t), {true});
  acceptLabel_->setFont(acceptLabelFont_);
  fullHeight_ = layout_.y(kPanelDesignHeight);
}

// Fills the panel while scrollMoved() is switched off, so values, boxes and remembered positions
// are set here by hand. The panel is shown and given the focus only after it has its place and
// contents.
void BiddingPanel::open(const BiddingPanelSetup& setup, int anchorTop) {
  setup_ = setup;
  // Clears an answer left from an earlier turn, which the polling driver could otherwise take for
  // this one.
  actions_.answerBid({});
  buttons_[kBidOffer]->setText(ui::qt(state_.text(kTextOffer)));
  buttons_[kBidPass]->setText(ui::qt(state_.text(kTextPass)));
  buttons_[kBidYes]->setText(ui::qt(state_.text(kTextYes)));
  buttons_[4]->setText(
      ui::qt(setup.acceptButtonCaption.empty() ? state_.text(kTextHoldUpTo) : setup.acceptButtonCaption));

  buttons_[kBidOffer]->setVisible(setup.humanIsSayer);
  bidScroll_->setVisible(setup.humanIsSayer);
  bidText_->setVisible(setup.humanIsSayer);
  buttons_[kBidYes]->setVisible(!setup.humanIsSayer);
  buttons_[4]->setVisible(setup.acceptRowVisible);
  acceptScroll_->setVisible(setup.acceptRowVisible);
  acceptLabel_->setVisible(setup.acceptRowVisible);

  // The scroll bars start afresh: no previous value, so no snapping.
  settingValue_ = true;
  // setup.bidScroll may lie outside the bids; clamping it here keeps the bar, previousBid_ and the
  // box on the same number.
  const int bid = std::clamp(setup.bidScroll, kLowestBid, kHighestBid);
  bidScroll_->setValue(bid);
  previousBid_ = bid;
  bidText_->setText(QString::number(bid));
  // The limit starts 8 above the bid, as it is (18 gives 26); moving the
  // scroll bar up snaps it to the bids.
  const int limit = std::clamp(state_.bidValue + kAcceptStep, kLowestBid, kHighestBid);
  acceptScroll_->setValue(limit);
  previousAccept_ = limit;
  settingValue_ = false;
  // typed() may have left these disabled by an unfinished number the last time the panel was open.
  buttons_[kBidOffer]->setEnabled(true);
  buttons_[4]->setEnabled(true);

  anchorTop_ = anchorTop;
  // Must precede showAcceptValue(): the label gets its final width here, and the font is fitted to
  // that width.
  placePanel();
  showAcceptValue(limit);
  show();
  raise();
  (setup.humanIsSayer ? buttons_[kBidOffer] : buttons_[kBidYes])->setFocus();
  update();
}

// A hidden panel only stores the layout and places its controls; open() does the rest. Values and
// the typed text are not touched, so a turn in progress goes on.
void BiddingPanel::applyLayout(const ui::LayoutScale& layout, int anchorTop) {
  layout_ = layout;
  anchorTop_ = anchorTop;
  placeControls();
  if (!isVisible()) return;
  placePanel();
  // The limit's words fitted anew to the label's new width.
  setAcceptLabel(acceptLabel_->text());
  update();
}

void BiddingPanel::placePanel() {
  // The panel's width follows the role (the same margin on both sides); a
  // panel without the accept-up-to row is one row high, its bottom edge
  // where the full panel's would be.
  const QRect lastButton =
      setup_.humanIsSayer ? ui::pixelRect(layout_, kOfferButton) : ui::pixelRect(layout_, kYesButton);
  // right() is the last pixel inside a QRect, hence the + 1. In design twips the hearer's panel is
  // 3840 + 800 + 360 = 5000 wide, the sayer's 4560 + 800 + 360 = 5720.
  const int width = lastButton.right() + 1 + layout_.x(kPassButton.left);
  const QRect bidRow = ui::pixelRect(layout_, kBidScroll);
  // A single row has the same margin above and below: 2 * 360 + 350 = 1070 twips instead of 2400.
  const int height = setup_.acceptRowVisible ? fullHeight_ : 2 * bidRow.top() + bidRow.height();
  // The accept-up-to row is centred in the panel (the speaker's panel is
  // wider than the row's picture).
  const int hearerWidth = ui::pixelRect(layout_, kYesButton).right() + 1 + layout_.x(kPassButton.left);
  // Zero for the hearer; about (5720 - 5000) / 2 = 360 twips for the sayer.
  const int shift = (width - hearerWidth) / 2;
  acceptPictureRect_ = ui::pixelRect(layout_, kAcceptPicture).translated(shift, 0);
  // The label takes the picture's width less 120 twips on each side, replacing the narrower place
  // from placeControls(), so that longer translations fit. Only its top and height still come from
  // kAcceptLabel.
  const QRect label = ui::pixelRect(layout_, kAcceptPicture).adjusted(layout_.x(120), 0, -layout_.x(120), 0);
  acceptLabel_->setGeometry(QRect(label.left(), ui::pixelRect(layout_, kAcceptLabel).top(), label.width(),
                                  ui::pixelRect(layout_, kAcceptLabel).height())
                                .translated(shift, 0));
  buttons_[4]->setGeometry(ui::pixelRect(layout_, kAcceptButton).translated(shift, 0));
  acceptScroll_->setGeometry(ui::pixelRect(layout_, kAcceptScroll).translated(shift, 0));
  acceptText_->setGeometry(textRect(layout_, kAcceptText, textFactor(layout_)).translated(shift, 0));
  const int tableWidth = parentWidget() ? parentWidget()->width() : layout_.widthPixels();
  // The full panel starts at anchorTop_. A one-row panel starts lower by the height it lacks,
  // which keeps the bottom edge in place.
  setGeometry(tableWidth / 2 - width / 2, anchorTop_ + fullHeight_ - height, width, height);
  shapePanel();
}

void BiddingPanel::shapePanel() {
  // Caps the corner on low panels: a height of 90 gives 60, and from 150 upwards it is 100.
  // paintEvent() repeats this expression for the outline, so both have to change together.
  const int corner = std::min(kCornerPixels, height() * 2 / 3);
  setMask(roundedRegion(width(), height(), corner, corner));
}

void BiddingPanel::close() {
  // Read before hide(), after which isVisible() is false. closed() is therefore not sent again for
  // a panel that was already closed.
  const bool wasOpen = isVisible();
  hide();
  if (parentWidget()) parentWidget()->setFocus();
  if (wasOpen) emit closed();
}

// Common end of clicks, letters, Enter and Escape. The visibility test stops a key from giving an
// answer that the current role does not offer, such as Yes for the sayer.
void BiddingPanel::answer(int button) {
  if (!isVisible() || !buttons_[button]->isVisible()) return;
  // The bid scroll bar's value goes along with Pass and Yes too; for the hearer it is the hidden
  // bar's value. The answer is posted before close(), so it is in place when closed() is emitted.
  actions_.answerBid(BidPanelAnswer::fromPacked(packBidAnswer(bidScroll_->value(), button)));
  close();
}

void BiddingPanel::acceptUpTo() {
  const int limit = acceptScroll_->value();
  const bool hearer = !setup_.humanIsSayer;
  // The hearer may hold the current bid, but the sayer has to go above it: at bid 20 a limit of 20
  // is taken from the hearer and refused from the sayer. A refused limit leaves the panel open.
  if (state_.bidValue > limit || (state_.bidValue == limit && !hearer)) return;
  actions_.acceptUpTo(limit);
  close();
}

// Handles a bar moved by the user. The previous value tells the direction, and 0 means there is
// none yet, so nothing snaps.
void BiddingPanel::scrollMoved(QScrollBar* bar, int& previous, int value) {
  if (settingValue_) return;
  // Moving up snaps to the next legal bid; moving down stays where it is.
  if (previous != 0 && value > previous) {
    const int snapped = nextValidBid(state_, value);
    if (snapped != value) {
      // setValue() emits valueChanged at once and calls this method again; the flag makes that
      // inner call return.
      settingValue_ = true;
      bar->setValue(snapped);
      settingValue_ = false;
      // Read back because the bar limits the value to its range, so the snapped bid may not be
      // what it now holds.
      value = bar->value();
    }
  }
  previous = value;
  (bar == bidScroll_ ? buttons_[kBidOffer] : buttons_[4])->setEnabled(true);
  if (bar == bidScroll_) {
    bidText_->setText(QString::number(value));
  } else {
    showAcceptValue(value);
  }
}

// Runs after each edit in a box. While "24" is typed, "2" is below the lowest bid and disables the
// button, then "24" enables it and moves the bar. An empty box fails toInt() and counts as
// invalid.
void BiddingPanel::typed(QScrollBar* bar, const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  const bool valid = ok && value >= kLowestBid && value <= kHighestBid;
  // The button of a box that holds no bid waits until the number is complete.
  (bar == bidScroll_ ? buttons_[kBidOffer] : buttons_[4])->setEnabled(valid);
  if (!valid) return;
  // A typed number is taken as it is; the bidding tells when it is no bid.
  settingValue_ = true;
  // With the flag set, scrollMoved() neither snaps the number nor rewrites the box in which the
  // user is typing.
  bar->setValue(value);
  settingValue_ = false;
  if (bar == bidScroll_) {
    previousBid_ = value;
  } else {
    previousAccept_ = value;
    // Only the label is renewed; showAcceptValue() would also set the text of the box being
    // edited.
    setAcceptLabel(QString::number(value) + ui::qt(state_.text(kTextAsLimit)));
  }
}

void BiddingPanel::showAcceptValue(int value) {
  acceptText_->setText(QString::number(value));
  setAcceptLabel(QString::number(value) + ui::qt(state_.text(kTextAsLimit)));
}

void BiddingPanel::setAcceptLabel(const QString& text) {
  // The label's words are longer in some languages: its font shrinks until
  // they fit the row.
  QFont font = acceptLabelFont_;
  // Starts from the full-size font on each call, so a shorter text gets its size back. The loop
  // ends at 6 pixels even if the text is still too wide.
  while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > acceptLabel_->width())
    font.setPixelSize(font.pixelSize() - 1);
  acceptLabel_->setFont(font);
  acceptLabel_->setText(text);
}

// Language 1 uses A and J for Offer and Yes, other languages O and Y; P passes in both. False
// means the key was not used, and the caller may pass it on.
bool BiddingPanel::handleKey(int key) {
  if (!isVisible()) return false;
  const bool german = state_.language == 1;
  int button = 0;
  if (key == (german ? Qt::Key_A : Qt::Key_O)) button = kBidOffer;
  if (key == Qt::Key_P) button = kBidPass;
  if (key == (german ? Qt::Key_J : Qt::Key_Y)) button = kBidYes;
  if (button == 0 || !buttons_[button]->isVisible()) return false;
  answer(button);
  return true;
}

void BiddingPanel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Enter and Escape act on the press, the bidding letters on the release. F10 is accepted
    // without effect, which keeps it from travelling on to the table.
    case Qt::Key_Escape: answer(kBidPass); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: answer(setup_.humanIsSayer ? kBidOffer : kBidYes); return;
    case Qt::Key_F10: event->accept(); return;
    default: QWidget::keyPressEvent(event);
  }
}

void BiddingPanel::keyReleaseEvent(QKeyEvent* event) {
  // A held key sends repeated releases; skipping those leaves the one real release to give the
  // answer.
  if (!event->isAutoRepeat() && handleKey(event->key())) return;
  QWidget::keyReleaseEvent(event);
}

void BiddingPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    emit reviewMenuRequested(event->globalPosition().toPoint());
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

bool BiddingPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter and Escape act for the panel even in the text boxes; Enter on a
    // focused button presses that button.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QPushButton*>(watched)) {
      // click() does nothing on a disabled button, and the event is consumed either way.
      static_cast<QPushButton*>(watched)->click();
      return true;
    }
    if (enter || key->key() == Qt::Key_Escape || key->key() == Qt::Key_F10) {
      keyPressEvent(key);
      return true;
    }
  }
  if (event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Letters work even in the number boxes, whose validator takes digits only, so no typed text
    // is lost.
    if (!key->isAutoRepeat() && handleKey(key->key())) return true;
  }
  if (event->type() == QEvent::MouseButtonRelease && watched == acceptLabel_) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      emit reviewMenuRequested(mouse->globalPosition().toPoint());
      // Consumed here, so the release cannot also reach mouseReleaseEvent() and ask for the menu
      // twice.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void BiddingPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kPanelYellow);
  if (setup_.acceptRowVisible && !acceptPicture_.isNull()) painter.drawImage(acceptPictureRect_, acceptPicture_);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(kOutlineBlue);
  pen.setWidth(2);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // Half the corner size used for the mask, because drawRoundedRect() expects a radius.
  const double corner = std::min(kCornerPixels, height() * 2 / 3) / 2.0;
  // The pen is 2 pixels wide and centred on its path, so an inset of 1 keeps the whole line inside
  // the widget.
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), corner, corner);
}

}  // namespace skat::dialogs
