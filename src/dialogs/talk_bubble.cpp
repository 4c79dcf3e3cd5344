#include "dialogs/talk_bubble.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "dialogs/window_shapes.h"
#include "ui/program_fonts.h"

namespace skat::dialogs {
namespace {

constexpr int kHumanSeatNumber = 4;
constexpr double kCornerRadius = 30;           // pixels
constexpr double kMargin = 8;                  // the bubble keeps this far from the table's edges
constexpr double kBodyHeight = 60;             // pixels, times the vertical factor
constexpr double kMinWidth = 83;               // pixels, times t
constexpr double kTextPadding = 60;            // pixels beside the text
constexpr double kHumanTopGap = 60;            // pixels above the human's label, times the vertical factor
constexpr double kTailBaseTwips = 0.75 * 375;  // three quarters of a button's height
constexpr double kMaxWidthShare = 0.6;         // of the table's width
constexpr int kLabelInset = 4;                 // the text's room inside the body
constexpr double kLabelGap = 6;                // between a side seat's name and its bubble
constexpr double kOutlineWidth = 5;
constexpr int kMinDelayMs = 200;
constexpr double kTopTailClearance = 20;  // pixels between the top name's right end and its tail
constexpr double kTopShift = 50;          // pixels the top seat's bubble moves right at a time
constexpr double kSideSlope = 0.99;       // a side tail's rise for each pixel across, at most
constexpr double kOuterBow = 0.5;         // how far a tail curve bows out, of its length
constexpr double kInnerBow = 0.3;
constexpr int kArcSteps = 10;    // points of a rounded corner
constexpr int kCurveSteps = 16;  // points of each of the tail's two curves
constexpr int kMsPerDelay = 2000;

const QColor kBubbleYellow(255, 255, 128);
const QColor kOutlineBlue(0, 0, 255);

double textFactor(const ui::LayoutScale& layout) {
  return layout.portraitScreen ? (3 * layout.scaleY + layout.scaleX) / 4 : layout.scaleX;
}

QFont bubbleFont(const ui::LayoutScale& layout) {
  return ui::programFont(ui::FontFace::Arial, layout.fontPixels(8.25, textFactor(layout)), {true});
}

// The point the tail reaches for: the right end of the left and top seats'
// labels, the left end of the right seat's, at the label's bottom; the
// bottom of the table for the human.
QPointF tailTarget(int seat, const QSize& table, const QRect& label) {
  switch (seat) {
    case 1: return {static_cast<double>(label.right()), static_cast<double>(label.bottom())};
    case 2: return {static_cast<double>(label.right()), static_cast<double>(label.bottom())};
    case 3: return {static_cast<double>(label.left()), static_cast<double>(label.bottom())};
    default: return {table.width() / 2.0, table.height() * 0.95};
  }
}

// The stretch of the table's width a bubble may take: beside the speaker's
// name for the left and right seats, so that the bubble never hides it.
std::pair<double, double> horizontalRoom(int seat, const QSize& table, const QRect& label) {
  const double lo = kMargin;
  const double hi = table.width() - kMargin;
  if (label.isValid() && seat == 1 && hi - (label.right() + kLabelGap) >= kMinWidth)
    return {label.right() + kLabelGap, hi};
  if (label.isValid() && seat == 3 && label.left() - kLabelGap - lo >= kMinWidth) return {lo, label.left() - kLabelGap};
  return {lo, std::max(lo + 1, hi)};
}

// Each seat's tail leaves its own edge of the body: the left seat's the left
// edge, the top seat's the top edge, the right seat's the right edge and the
// human's the bottom edge.
enum class Edge { None, Top, Right, Bottom, Left };

Edge tailEdge(int seat) {
  switch (seat) {
    case 1: return Edge::Left;
    case 2: return Edge::Top;
    case 3: return Edge::Right;
    default: return Edge::Bottom;
  }
}

bool sideSeat(int seat) { return seat == 1 || seat == 3; }

// Where a seat's bubble would stand (its top left corner) before it is kept
// on the table: the other seats at fixed places across the table, the
// human's above the human's label.
QPointF wantedCorner(int seat, double tableWidth, const QRect& nameLabel, double bodyHeight,
                     const ui::LayoutScale& layout) {
  switch (seat) {
    case 1: return {(tableWidth - 200) * 0.25, 230 * layout.scaleY};
    case 2: return {(tableWidth - 200) * 0.5, 150 * layout.scaleY};
    case 3: return {(tableWidth - 200) * 0.75, 230 * layout.scaleY};
    default: return {tableWidth * 0.5, nameLabel.top() - std::max(bodyHeight, kHumanTopGap * layout.scaleY)};
  }
}

// The tip: the target, kept on the far side of the tail's edge (e pixels
// from the body), on the table, and for the side seats less steep than 45
// degrees.
QPointF tailTip(int seat, const QSize& table, const QRect& nameLabel, const QRectF& body, Edge edge, double e) {
  QPointF tip = tailTarget(seat, table, nameLabel);
  switch (edge) {
    case Edge::Left: tip.setX(std::min(tip.x(), body.left() - e)); break;
    case Edge::Right: tip.setX(std::max(tip.x(), body.right() + e)); break;
    case Edge::Top: tip.setY(std::min(tip.y(), body.top() - e)); break;
    case Edge::Bottom: tip.setY(std::max(tip.y(), body.bottom() + e)); break;
    case Edge::None: break;
  }
  tip.setX(std::clamp(tip.x(), 1.0, std::max(1.0, table.width() - 1.0)));
  tip.setY(std::clamp(tip.y(), 1.0, std::max(1.0, table.height() - 1.0)));
  if (sideSeat(seat)) {
    const double middle = body.top() + body.height() / 2;
    const double across = std::abs(tip.x() - (edge == Edge::Left ? body.left() : body.right()));
    const double down = tip.y() - middle;
    if (std::abs(down) >= across) tip.setY(middle + (down < 0 ? -1 : 1) * kSideSlope * across);
  }
  return tip;
}

// The outline drawn point by point, clockwise: rounded corners and the
// tail's two curves.
struct OutlinePath {
  QPolygonF points;
  double radius = 0;
  QSizeF table;

  // A rounded corner: a quarter circle about `centre` from `fromDegrees` on.
  void arc(QPointF centre, double fromDegrees) {
    for (int step = 0; step <= kArcSteps; ++step) {
      const double angle = (fromDegrees + 90.0 * step / kArcSteps) * std::numbers::pi / 180.0;
      points << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
  }

  // A quadratic curve; a control point on the table keeps the whole curve on it.
  void curve(QPointF from, QPointF control, QPointF to) {
    control = QPointF(std::clamp(control.x(), 0.0, table.width()), std::clamp(control.y(), 0.0, table.height()));
    for (int step = 1; step <= kCurveSteps; ++step) {
      const double u = static_cast<double>(step) / kCurveSteps;
      points << from * ((1 - u) * (1 - u)) + control * (2 * u * (1 - u)) + to * (u * u);
    }
  }

  // The tail from `first` (reached going round clockwise) out to the tip and
  // back to `second`, its curves bowing out along `out`.
  void tail(QPointF first, QPointF second, QPointF out, QPointF tip) {
    // The curve from the root's end nearer the tip bows less, so that the
    // two curves never cross.
    const double toFirst = std::hypot(tip.x() - first.x(), tip.y() - first.y());
    const double toSecond = std::hypot(tip.x() - second.x(), tip.y() - second.y());
    const double firstBow = toFirst <= toSecond ? kInnerBow : kOuterBow;
    const double secondBow = toFirst <= toSecond ? kOuterBow : kInnerBow;
    points << first;
    curve(first, first + out * (toFirst * firstBow), tip);
    curve(tip, second + out * (toSecond * secondBow), second);
  }
};

// The body with rounded corners and the tail, e pixels wide where it leaves
// its edge. The top and bottom tails leave at the right end of their edge,
// the side tails at the middle of theirs.
QPolygonF bubbleOutline(const QRectF& body, double radius, Edge edge, double e, QPointF tip, const QSize& table) {
  OutlinePath path{{}, radius, QSizeF(table)};
  const double x1 = body.left();
  const double y1 = body.top();
  const double x2 = body.right();
  const double y2 = body.bottom();
  const double middle = y1 + body.height() / 2;
  // Clockwise from the top left corner.
  path.points << QPointF(x1 + radius, y1);
  if (edge == Edge::Top) path.tail({x2 - radius - e, y1}, {x2 - radius, y1}, {0, -1}, tip);
  path.arc({x2 - radius, y1 + radius}, -90);
  if (edge == Edge::Right) path.tail({x2, middle - e / 2}, {x2, middle + e / 2}, {1, 0}, tip);
  path.arc({x2 - radius, y2 - radius}, 0);
  if (edge == Edge::Bottom) path.tail({x2 - radius, y2}, {x2 - radius - e, y2}, {0, 1}, tip);
  path.arc({x1 + radius, y2 - radius}, 90);
  if (edge == Edge::Left) path.tail({x1, middle + e / 2}, {x1, middle - e / 2}, {-1, 0}, tip);
  path.arc({x1 + radius, y1 + radius}, 180);
  return path.points;
}

}  // namespace

int bubbleMaxWidth(int seat, const QSize& table, const QRect& nameLabel) {
  const auto [lo, hi] = horizontalRoom(seat, table, nameLabel);
  return static_cast<int>(std::min(hi - lo, table.width() * kMaxWidthShare));
}

int bubbleMilliseconds(double displayDelay) {
  const int ms = static_cast<int>(std::lround(displayDelay * kMsPerDelay));
  return ms <= 0 ? kMinDelayMs : ms;
}

BubbleShape bubbleShape(int seat, const QSize& table, const QRect& nameLabel, const QSize& bodySize,
                        const ui::LayoutScale& layout) {
  const double h = table.height();
  const auto [lo, hi] = horizontalRoom(seat, table, nameLabel);
  const double bw = std::min<double>(bodySize.width(), hi - lo);
  const double bh = std::min<double>(bodySize.height(), std::max(1.0, h - 2 * kMargin));
  // Bubbles that would leave the table, or hide the speaker's name, are
  // pulled back.
  const QPointF wanted = wantedCorner(seat, table.width(), nameLabel, bh, layout);
  double x1 = std::clamp(wanted.x(), lo, std::max(lo, hi - bw));
  const double y1 = std::clamp(wanted.y(), kMargin, std::max(kMargin, h - kMargin - bh));
  // Corners small enough to leave every edge a straight part for the tail.
  const double radius = std::min({kCornerRadius, bw / 4, bh / 4});

  // The tail is e pixels wide where it leaves its edge; an edge without room
  // for it gets none.
  Edge edge = tailEdge(seat);
  const double e = std::min(layout.y(kTailBaseTwips) * 1.0, ((sideSeat(seat) ? bh : bw) - 2 * radius) * 0.9);
  if (e < 1) edge = Edge::None;
  // The top seat's tail starts at the right end of the top edge, at least
  // 20 pixels right of the name it points at: the bubble moves right in
  // steps of 50 pixels until it does, as far as the table allows.
  if (seat == 2 && nameLabel.isValid()) {
    while (nameLabel.right() + kTopTailClearance > x1 + bw - radius - e && x1 + kTopShift <= hi - bw) x1 += kTopShift;
  }
  const QRectF body(x1, y1, bw, bh);
  BubbleShape shape;
  shape.body = body.toRect();
  shape.tip = tailTip(seat, table, nameLabel, body, edge, e);
  shape.outline = bubbleOutline(body, radius, edge, e, shape.tip, table);
  return shape;
}

TalkBubble::TalkBubble(const ui::LayoutScale& layout, QWidget* table) : QWidget(table), layout_(layout) {
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  label_ = new QLabel(this);
  label_->setAlignment(Qt::AlignCenter);
  label_->setWordWrap(true);
  label_->setFont(bubbleFont(layout));
  label_->setStyleSheet("QLabel { color: black; background: transparent; }");
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { closeBubble(); });
  hide();
}

void TalkBubble::showBubble(int seat, const QString& text, const QRect& nameLabel, double displayDelay) {
  seat_ = seat;
  text_ = text;
  nameLabel_ = nameLabel;
  label_->setText(text);
  placeBubble();
  open_ = true;
  show();
  raise();
  update();
  timer_.start(bubbleMilliseconds(displayDelay));
}

void TalkBubble::applyLayout(const ui::LayoutScale& layout, const QRect& nameLabel) {
  layout_ = layout;
  label_->setFont(bubbleFont(layout_));
  nameLabel_ = nameLabel;
  if (!open_) return;
  placeBubble();
  update();
}

void TalkBubble::placeBubble() {
  const QSize table = parentWidget() ? parentWidget()->size() : QSize(layout_.widthPixels(), layout_.heightPixels());
  const QFontMetrics metrics(bubbleFont(layout_));
  const double t = textFactor(layout_);
  const int textWidth = metrics.horizontalAdvance("AA" + text_);
  int width = textWidth <= kMinWidth * t ? static_cast<int>(kMinWidth * t) : textWidth + static_cast<int>(kTextPadding);
  width = std::min(width, bubbleMaxWidth(seat_, table, nameLabel_));
  // A text too long for one line wraps and makes the bubble taller.
  const int textRoom = std::max(1, width - 2 * kLabelInset);
  const int textHeight =
      metrics.boundingRect(QRect(0, 0, textRoom, 10000), Qt::TextWordWrap | Qt::AlignCenter, text_).height();
  const int height = std::max(static_cast<int>(kBodyHeight * layout_.scaleY), textHeight + metrics.height());

  shape_ = bubbleShape(seat_ == kHumanSeatNumber ? kHumanSeatNumber : seat_, table, nameLabel_, QSize(width, height),
                       layout_);
  const QRect bounds = shape_.outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
  setGeometry(bounds);
  setMask(polygonRegion(shape_.outline.translated(-bounds.topLeft()).toPolygon(), bounds.width(), bounds.height()));
  label_->setGeometry(shape_.body.translated(-bounds.topLeft()).adjusted(kLabelInset, 0, -kLabelInset, 0));
}

void TalkBubble::closeBubble() {
  timer_.stop();
  const bool wasOpen = open_;
  open_ = false;
  hide();
  if (parentWidget()) parentWidget()->setFocus();
  if (wasOpen) emit closed();
}

void TalkBubble::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(kOutlineBlue);
  pen.setWidthF(kOutlineWidth);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(kBubbleYellow);
  painter.drawPolygon(shape_.outline.translated(-QPointF(geometry().topLeft())));
}

void TalkBubble::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    emit reviewMenuRequested(event->globalPosition().toPoint());
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace skat::dialogs
