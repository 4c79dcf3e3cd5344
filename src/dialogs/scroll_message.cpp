/*
 * Builds and runs a modal message dialog drawn as a strip of paper between two rollers. The
 * constructor works in a fixed order: the text is measured first, and the widths and heights it
 * yields place the OK button, stretch the outline into a window mask and later guide the painting.
 * The position on the table comes last because it needs the final size. A timer then reveals the
 * buttons, and presses and moves on the paper or on the text go to one drag helper.
 */
#include "dialogs/scroll_message.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "dialogs/button_keys.h"
#include "dialogs/window_shapes.h"
#include "storage/scroll_outline.h"
#include "ui/program_fonts.h"
#include "ui/qt_text.h"
#include "ui/sheet_layout.h"

namespace skat::dialogs {
namespace {

constexpr double kTextPoints = 12;
constexpr int kSettleMs = 200;            // the OK button appears once the scroll has settled
constexpr double kPaperRoomShare = 0.25;  // room above and below the text, of a roller's height
constexpr int kOkWidthTwips = 855;
constexpr int kOkHeightTwips = 375;
constexpr double kMinTextTwips = 1800;  // narrowest text column: room for the rollers and OK
constexpr double kMaxTextShare = 0.4;   // widest text column, of the table's width (the scroll is twice)

// One flag serves every scroll of the run. It comes back by reference, so shape() can set it and
// resetOutlineReport() can clear it. Both outline problems share it: once a missing file has been
// reported, an outline that does not fit stays silent too.
bool& outlineReported() {
  static bool reported = false;
  return reported;
}

}  // namespace

// Hands out the reporter itself, so assigning to the result changes it for all later scrolls. It
// must hold a callable function, since shape() calls it unchecked.
std::function<void(const QString&)>& ScrollMessage::outlineReporter() {
  static std::function<void(const QString&)> reporter = [](const QString& problem) {
    qWarning("%s", qPrintable(problem));
  };
  return reporter;
}

void ScrollMessage::resetOutlineReport() { outlineReported() = false; }

ScrollMessage::ScrollMessage(const std::string& text, const ui::LayoutScale& layout, const std::string& programFolder,
                             QWidget* table, int bottomEdge)
    : QDialog(table, Qt::Dialog | Qt::FramelessWindowHint), layout_(layout) {
  enterPressesFocusedButton(*this);
  setModal(true);
  top_.load(ui::qt(programFolder + "scroll-top.png"));
  paper_.load(ui::qt(programFolder + "scroll-paper.png"));
  bottom_.load(ui::qt(programFolder + "scroll-bottom.png"));

  const QFont font =
      ui::programFont(ui::FontFace::TimesNewRoman, layout.fontPixels(kTextPoints, layout.scaleX), {true});
  setFont(font);
  label_ = new QLabel(ui::qt(text), this);
  label_->setFont(font);
  label_->setAlignment(Qt::AlignCenter);
  label_->setWordWrap(true);
  label_->setStyleSheet("QLabel { color: rgb(64,0,0); background: transparent; }");
  // Routes presses and moves on the text through eventFilter(), so the scroll can be dragged by
  // its text as well.
  label_->installEventFilter(this);
  setAccessibleName(tr("Message"));
  setAccessibleDescription(label_->text());

  // The order matters: fitToText() sets the sizes that addOkButton() uses, shape() tests the
  // places of the label and OK, and placeOnTable() needs the final height. Without a table the
  // layout's width limits the text.
  fitToText(font, table ? table->width() : layout.widthPixels());
  addOkButton();
  shape(programFolder);
  placeOnTable(table, bottomEdge);
}

void ScrollMessage::fitToText(const QFont& font, int tableWidth) {
  // The text's size: its widest line, wrapped when it would make the scroll
  // wider than the table allows.
  const QFontMetrics metrics(font);
  // The larger of the two values is taken so that the upper limit can't fall below the lower one,
  // which std::clamp requires below. A table 1000 pixels wide allows 400 pixels of text, and so a
  // scroll of 800, unless the minimum is wider.
  const int maxText = std::max(layout_.x(kMinTextTwips), static_cast<int>(tableWidth * kMaxTextShare));
  const QRect natural =
      metrics.boundingRect(QRect(0, 0, maxText, 100000), Qt::AlignCenter | Qt::TextWordWrap, label_->text());
  // One average character of slack is added, within the limits. The text is then measured again,
  // because the number of lines depends on the column's final width.
  const int textWidth = std::clamp(natural.width() + metrics.averageCharWidth(), layout_.x(kMinTextTwips), maxText);
  const QRect wrapped =
      metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::AlignCenter | Qt::TextWordWrap, label_->text());
  // The paper holds the text with a little room above and below it.
  const int room = static_cast<int>(kPaperRoomShare * sheets::kScrollTopH * layout_.scaleY);
  paperHeight_ = wrapped.height() + 2 * room;

  // The text column takes the middle half of the scroll, leaving half a column free on either
  // side. The three heights add up to the window's height, and shape() and paintEvent() count on
  // the same sums.
  scrollWidth_ = 2 * textWidth;
  topHeight_ = static_cast<int>(std::lround(sheets::kScrollTopH * layout_.scaleY));
  bottomHeight_ = static_cast<int>(std::lround(sheets::kScrollBottomH * layout_.scaleY));
  setFixedSize(scrollWidth_, topHeight_ + paperHeight_ + bottomHeight_);
  label_->setGeometry((scrollWidth_ - textWidth) / 2, topHeight_ + room, textWidth, wrapped.height());
}

void ScrollMessage::addOkButton() {
  ok_ = new QPushButton(tr("&OK"), this);
  ok_->setFont(ui::programFont(ui::FontFace::Arial, layout_.fontPixels(8.25, layout_.scaleX), {true}));
  ok_->setStyleSheet(
      "QPushButton { background: white; color: black; border: 1px solid rgb(96,64,32); "
      "border-radius: 3px; } QPushButton:pressed { background: rgb(224,224,224); }");
  const int okWidth = layout_.x(kOkWidthTwips);
  const int okHeight = layout_.y(kOkHeightTwips);
  const int bottomTop = topHeight_ + paperHeight_;
  // Dividing the spare height by 1.5 leaves two thirds of it above the button: a roller of 90
  // pixels and a button of 30 give 40 above and 20 below.
  ok_->setGeometry((scrollWidth_ - okWidth) / 2, bottomTop + static_cast<int>((bottomHeight_ - okHeight) / 1.5),
                   okWidth, okHeight);
  ok_->setDefault(true);
  // Hidden, the button still has its geometry, which shape() and addChoice() read before it
  // appears.
  ok_->hide();
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  settle_.setSingleShot(true);
  // The wait counts from construction, not from showing. A choice button added in the meantime
  // appears together with OK.
  connect(&settle_, &QTimer::timeout, this, [this] {
    ok_->show();
    ok_->raise();
    if (choice_) choice_->show();
    label_->raise();
    ok_->setFocus();
  });
  settle_.start(kSettleMs);
}

void ScrollMessage::placeOnTable(QWidget* table, int bottomEdge) {
  // Centred on the table; the bottom edge at the given line.
  if (!table) return;
  const QRect area(table->mapToGlobal(QPoint(0, 0)), table->size());
  // With the table's top at 100, a bottom edge of 500 and a scroll 300 high, y is 300. The clamp
  // below keeps the scroll within the table; if it is taller than the table, its top stays at the
  // table's top.
  const int y = bottomEdge >= 0 ? area.top() + bottomEdge - height() : area.center().y() - height() / 2;
  move(area.center().x() - width() / 2, std::clamp(y, area.top(), std::max(area.top(), area.bottom() - height())));
}

// A second call does nothing, so the first caption stays. Font, style, height and row are taken
// from OK, which the constructor has already made.
void ScrollMessage::addChoice(const QString& caption) {
  if (choice_) return;
  choice_ = new QPushButton(caption, this);
  choice_->setFont(ok_->font());
  choice_->setStyleSheet(ok_->styleSheet());
  // OK and the choice side by side, centred on the bottom roller.
  const int gap = ok_->width() / 4;
  const int width = std::max(ok_->width(), choice_->sizeHint().width());
  // With OK 60 wide, a choice of 100 and a scroll of 400, the gap is 15 and the pair starts at
  // 112; the choice then starts at 187.
  const int left = (scrollWidth_ - (ok_->width() + gap + width)) / 2;
  ok_->move(left, ok_->y());
  choice_->setGeometry(left + ok_->width() + gap, ok_->y(), width, ok_->height());
  // Before the scroll has settled this keeps the choice hidden and the timer shows it; afterwards
  // it appears at once.
  choice_->setVisible(ok_->isVisible());
  connect(choice_, &QPushButton::clicked, this, [this] {
    // Set before accept(), so a caller can tell from choiceTaken() which button ended exec().
    choiceTaken_ = true;
    accept();
  });
}

// Turns the outline file into the window's mask. On either failure no mask is set, and the scroll
// remains a usable rectangle.
void ScrollMessage::shape(const std::string& programFolder) {
  const auto points = readScrollOutline(programFolder + kScrollOutlineFile);
  if (!points) {
    if (!outlineReported()) {
      outlineReported() = true;
      outlineReporter()(tr("The scroll outline %1 is missing or damaged; messages are shown without it.")
                            .arg(ui::qt(programFolder + kScrollOutlineFile)));
    }
    shaped_ = false;
    return;
  }
  // The outline follows the pictures at their design size: the rollers keep
  // their scaled height, the paper strip stretches to the text.
  const double sy = layout_.scaleY;
  const double m = sheets::kScrollTopH;
  const double o = sheets::kScrollTopH + sheets::kScrollPaperH;
  QPolygon outline;
  for (const OutlinePoint& p : *points) {
    const double x = p.x * static_cast<double>(scrollWidth_) / sheets::kScrollW;
    double y = 0;
    // Three bands, which meet without a jump at m and o. If the roller were 50 high, the paper
    // 100, the scale 2 and the stretched paper 300, a point at 100 would land at 50 * 300 / 100 +
    // 50 * 2 = 250.
    if (p.y <= m) {
      y = p.y * sy;
    } else if (p.y <= o) {
      y = (p.y - m) * paperHeight_ / sheets::kScrollPaperH + m * sy;
    } else {
      y = (p.y - o) * sy + paperHeight_ + m * sy;
    }
    outline << QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
  }
  const QRegion region = polygonRegion(outline, width(), height());
  // An outline that leaves nothing of the text or the OK button visible is as
  // good as damaged.
  shaped_ = region.contains(ok_->geometry().center()) && region.contains(label_->geometry().center());
  if (!shaped_) {
    if (!outlineReported()) {
      outlineReported() = true;
      outlineReporter()(tr("The scroll outline %1 does not fit the scroll; messages are shown without it.")
                            .arg(ui::qt(programFolder + kScrollOutlineFile)));
    }
    return;
  }
  setMask(region);
}

void ScrollMessage::showMessage(QWidget* table, const std::string& text, const ui::LayoutScale& layout,
                                const std::string& programFolder, int bottomEdge) {
  // exec() blocks until the scroll closes, and its result is dropped. A caller that needs
  // addChoice() must build the scroll itself.
  ScrollMessage message(text, layout, programFolder, table, bottomEdge);
  message.exec();
}

void ScrollMessage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(128, 128, 128));
  const QRect paperRect(0, topHeight_, scrollWidth_, paperHeight_);
  if (paper_.isNull()) {
    painter.fillRect(paperRect, QColor(246, 232, 196));
  } else {
    painter.drawImage(paperRect, paper_);
  }
  const QRect topRect(0, 0, scrollWidth_, topHeight_);
  const QRect bottomRect(0, topHeight_ + paperHeight_, scrollWidth_, bottomHeight_);
  // Each picture is stretched to its place; one that failed to load is replaced by a flat colour,
  // so the message stays readable without the image files.
  for (const auto& [picture, place] : {std::pair{&top_, topRect}, std::pair{&bottom_, bottomRect}}) {
    if (picture->isNull()) {
      painter.fillRect(place, QColor(150, 90, 40));
    } else {
      painter.drawImage(place, *picture);
    }
  }
}

void ScrollMessage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) drag_.press(*this, *event);
  QDialog::mousePressEvent(event);
}

void ScrollMessage::mouseMoveEvent(QMouseEvent* event) {
  drag_.move(*this, *event);
  QDialog::mouseMoveEvent(event);
}

void ScrollMessage::mouseReleaseEvent(QMouseEvent* event) {
  drag_.release();
  QDialog::mouseReleaseEvent(event);
}

bool ScrollMessage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == label_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
      // The event is passed on with its position still relative to the label, not to the scroll.
      // Returning true below keeps the label from handling it as well.
      mousePressEvent(mouse);
    } else {
      mouseMoveEvent(mouse);
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace skat::dialogs
