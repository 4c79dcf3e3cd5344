/*
 * Shows the replay's buttons, speed bar and trick number, and turns clicks, keys and scrolling
 * into signals; the replay itself runs elsewhere and reports back through setTrick() and
 * setSpeed(). Places come from design twips scaled by the layout, and the panel widens when its
 * captions need more room. The children's events pass through eventFilter() first, so that keys
 * end in panelKey() and drags in dragWith() whether a child or the panel itself receives them.
 */
#include "table/replay_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QToolButton>

#include <QColor>  // qt_text.h uses QColor before it includes it
#include "rules/text_ids.h"
#include "table/replay_control.h"
#include "ui/design_pixels.h"
#include "ui/program_fonts.h"

#include "ui/qt_text.h"

namespace skat::table {

namespace {

using PanelBox = ui::DesignRect;

// Design twips: the panel on the table, and its controls inside it.
constexpr PanelBox kPanel{2640, 4440, 3975, 1215};
constexpr PanelBox kBack{240, 120, 500, 450};
constexpr PanelBox kStop{900, 120, 500, 450};
constexpr PanelBox kForward{1560, 120, 500, 450};
constexpr PanelBox kSpeed{120, 840, 2160, 255};
// Both labels end at 2400 + 1500 = 3900 twips, only 75 short of the panel's width of 3975, so a
// wide caption soon makes the panel grow.
constexpr PanelBox kTrickLabel{2400, 240, 1500, 300};
constexpr PanelBox kSpeedLabel{2400, 840, 1500, 300};
constexpr double kLabelPoints = 8.25;
constexpr int kIconMargin = 6;  // design pixels between an icon and its button's edge

// The fallback stands in where the text table has an empty text for this language.
QString tip(const TextTable& texts, int language, int number, const QString& fallback) {
  const std::string& text = texts.get(language, number);
  return text.empty() ? fallback : ui::qt(text);
}

}  // namespace

ReplayPanel::ReplayPanel(const ui::LayoutScale& layout, const ui::CardPictures& pictures, const TextTable& texts,
                         int language, QWidget* table)
    : QFrame(table) {
  // A child widget lets its parent show through unless it fills its own background; without this
  // the grey would not be painted.
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(grey);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);

  back_ = new QToolButton(this);
  stop_ = new QToolButton(this);
  forward_ = new QToolButton(this);
  connect(back_, &QToolButton::clicked, this, &ReplayPanel::backClicked);
  connect(stop_, &QToolButton::clicked, this, &ReplayPanel::stopClicked);
  connect(forward_, &QToolButton::clicked, this, &ReplayPanel::forwardClicked);
  // A focused button gets the keys before the panel does, and would use the arrows to move the
  // focus to its neighbour. The filter lets panelKey() have them first.
  for (QToolButton* button : {back_, stop_, forward_}) button->installEventFilter(this);
  setFocusPolicy(Qt::StrongFocus);
  setProperty("takesEscape", true);  // the table leaves Escape to the panel
  applyToolTips(texts, language, true);

  speed_ = new QScrollBar(Qt::Horizontal, this);
  speed_->setRange(kReplaySpeedMin, kReplaySpeedMax);
  speed_->setPageStep(kReplaySpeedPage);
  connect(speed_, &QScrollBar::valueChanged, this, &ReplayPanel::speedChanged);

  auto label = [&](const QString& text) {
    auto* l = new QLabel(text, this);
    l->setStyleSheet("color: rgb(255, 255, 0); background: transparent;");
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->installEventFilter(this);
    return l;
  };
  trick_ = label(QString());
  speedLabel_ = label(QString());
  // The captions must be set before applyLayout(), which measures the labels by their text.
  retranslate();
  applyLayout(layout, pictures);
  hide();
}

void ReplayPanel::applyLayout(const ui::LayoutScale& layout, const ui::CardPictures& pictures) {
  // This also takes back any earlier widening, so growth does not add up from layout to layout,
  // and returns a dragged panel to its design place.
  setGeometry(ui::pixelRect(layout, kPanel));
  auto button = [&](QToolButton* b, const PanelBox& box, const QImage& icon) {
    b->setGeometry(ui::pixelRect(layout, box));
    if (!icon.isNull()) {
      b->setIcon(QPixmap::fromImage(ui::withTransparency(icon, ui::kCardMaskColour)));
      // layout.x() takes twips, so the margin in design pixels is converted first.
      const int margin = layout.x(kIconMargin * ui::kTwipsPerPixel);
      b->setIconSize(QSize(b->width() - margin, b->height() - margin));
    }
  };
  button(back_, kBack, pictures.backIcon);
  button(stop_, kStop, pictures.stopIcon);
  button(forward_, kForward, pictures.forwardIcon);
  speed_->setGeometry(ui::pixelRect(layout, kSpeed));

  const QFont font = ui::programFont(ui::FontFace::Arial, layout.fontPixels(kLabelPoints), {.bold = true});
  auto place = [&](QLabel* l, const PanelBox& box) {
    // The font goes first because the size hints below depend on it.
    l->setFont(font);
    l->move(layout.x(box.left), layout.y(box.top));
    l->resize(std::max(l->sizeHint().width(), layout.x(box.width)),
              std::max(l->sizeHint().height(), layout.y(box.height)));
  };
  place(trick_, kTrickLabel);
  place(speedLabel_, kSpeedLabel);
  // The labels may be wider than the design in large fonts; the panel grows to hold them.
  const int right = std::max(trick_->geometry().right(), speedLabel_->geometry().right()) + layout.x(120);
  if (right > width()) resize(right, height());
}

// With `show` false the tips are set empty, and Qt shows no tip for an empty text.
void ReplayPanel::applyToolTips(const TextTable& texts, int language, bool show) {
  back_->setToolTip(show ? tip(texts, language, kTextTipBack, tr("Reverse one trick")) : QString());
  stop_->setToolTip(show ? tip(texts, language, kTextTipStop, tr("Stop")) : QString());
  forward_->setToolTip(show ? tip(texts, language, kTextTipForward, tr("Forward")) : QString());
}

// The number is kept so that retranslate() can build the caption again in another language.
void ReplayPanel::setTrick(int trick) {
  trickShown_ = trick;
  trick_->setText(tr("Trick No. %1").arg(trick));
}

void ReplayPanel::retranslate() {
  setTrick(trickShown_);
  speedLabel_->setText(tr("Replay Speed"));
  // A longer caption widens its label, and the panel with it.
  int right = width();
  for (QLabel* label : {trick_, speedLabel_}) {
    // Labels only grow here; after a change to a shorter caption the width stays until the next
    // applyLayout().
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    right = std::max(right, label->geometry().right() + label->height() / 2);
  }
  if (right > width()) resize(right, height());
}

void ReplayPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QFrame::changeEvent(event);
}

QString ReplayPanel::trickText() const { return trick_->text(); }

void ReplayPanel::setSpeed(int value) {
  // Without the blocker, setting the bar from the program would emit speedChanged as if the player
  // had moved it.
  const QSignalBlocker blocker(speed_);
  speed_->setValue(value);
}

int ReplayPanel::speed() const { return speed_->value(); }

// ---- dragging: a press on the panel or a label anchors, moves with the left
// button held move the panel, the release ends it ----

void ReplayPanel::dragWith(const QMouseEvent& event) {
  if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton) {
    drag_.press(*this, event);
    lower();
  } else if (event.type() == QEvent::MouseMove) {
    drag_.move(*this, event);
  } else if (event.type() == QEvent::MouseButtonRelease) {
    drag_.release();
  }
}

void ReplayPanel::mousePressEvent(QMouseEvent* event) { dragWith(*event); }

void ReplayPanel::mouseMoveEvent(QMouseEvent* event) { dragWith(*event); }

void ReplayPanel::mouseReleaseEvent(QMouseEvent* event) { dragWith(*event); }

// Returns true for a key the panel takes, press and release alike, so that neither half goes on to
// another widget. Arrows act on the press, and a held arrow acts again with each repeat. The
// keypad modifier is not among those refused, so the keypad's Enter works too.
bool ReplayPanel::panelKey(QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const bool press = key->type() == QEvent::KeyPress;
  switch (key->key()) {
    case Qt::Key_Left:
      if (press) emit backClicked();
      return true;
    case Qt::Key_Right:
      if (press) emit forwardClicked();
      return true;
    // Closed on the release, so that the release does not reach the table
    // (where Escape plays the obvious card) after the replay has ended; and
    // only when the key went down in the panel too (not the Enter that chose
    // the replay in the menu).
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A held key can send repeated releases as well; without this test one of them would close
      // the replay while the key is still down.
      if (key->isAutoRepeat()) return true;
      if (press) {
        // Only the last key pressed counts: with Return down and then Escape, releasing Return
        // does nothing and releasing Escape closes.
        closeKeyDown_ = key->key();
      } else if (closeKeyDown_ == key->key()) {
        closeKeyDown_ = 0;
        emit closeClicked();
      }
      return true;
    default: return false;
  }
}

void ReplayPanel::keyPressEvent(QKeyEvent* event) {
  // What panelKey() leaves goes to the base class, which ignores it, so Qt offers it to the parent
  // widget.
  if (!panelKey(event)) QFrame::keyPressEvent(event);
}

void ReplayPanel::keyReleaseEvent(QKeyEvent* event) {
  if (!panelKey(event)) QFrame::keyReleaseEvent(event);
}

void ReplayPanel::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  // Forgets a key whose release did not arrive before the panel was last hidden; otherwise a stray
  // release could close the new replay.
  closeKeyDown_ = 0;
  // With the focus inside the panel, its keys work from the start without a click.
  forward_->setFocus(Qt::OtherFocusReason);
}

void ReplayPanel::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  // The focus goes back to the table, never to a hidden control.
  QWidget* focus = window() != nullptr ? window()->focusWidget() : nullptr;
  // The table takes the focus if the window has no focus widget or if it is the panel, one of its
  // children or a hidden widget; a visible control elsewhere keeps it.
  if (parentWidget() != nullptr && (focus == nullptr || focus == this || isAncestorOf(focus) || !focus->isVisible()))
    parentWidget()->setFocus(Qt::OtherFocusReason);
}

bool ReplayPanel::eventFilter(QObject* watched, QEvent* event) {
  // Keys that panelKey() refuses still reach the button, such as Space, which presses it.
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
      qobject_cast<QToolButton*>(watched) != nullptr && panelKey(static_cast<QKeyEvent*>(event)))
    return true;
  if (qobject_cast<QLabel*>(watched) != nullptr &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
       event->type() == QEvent::MouseButtonRelease)) {
    dragWith(*static_cast<QMouseEvent*>(event));
    // Stops the event here: a label would pass it on to the panel, and dragWith() would run twice
    // for one event.
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace skat::table
