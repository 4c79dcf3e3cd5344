/*
 * Paints the rollers and the paper strip of the scroll window and computes the polygon that runs
 * round all three when they are stacked. The pictures and the outline share the constants below,
 * but the roll's height of 28 and the knobs' half height of 16 are written out in both the drawing
 * code and rollerShape, so they must be changed together. The outline is built as a union of
 * simple shapes, thinned and rounded to whole pixels, then written as text.
 */
#include "scroll.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "layout.h"
#include "paint_kit.h"

namespace artgen {
namespace {

constexpr double kKnobW = 18;       // width of a knob at each end of a roller
constexpr double kRollInset = 14;   // where the rolled paper begins
// A whole number, so the int casts in the pixel loops lose nothing.
constexpr double kPaperInset = 22;  // the flat paper's edges
const QColor kWindowGrey(128, 128, 128);

// `across` runs from 0 at the paper's left edge to 1 at its right. The cube keeps most of the
// width pale: a quarter of the way in, the weight is 0.5 cubed = 0.125, and only at the very edges
// does it reach 1.
QColor parchment(double across) {
  // Darker towards the edges of the paper, as old paper is.
  const double edge = std::pow(std::abs(across - 0.5) * 2, 3.0);
  return mix(QColor(246, 232, 196), QColor(214, 186, 132), edge);
}

void drawKnob(QPainter& p, double cx, double cy, double rx, double ry) {
  // The gradient's centre sits up and to the left of the knob's middle, which makes the light seem
  // to fall from there.
  QRadialGradient g(QPointF(cx - rx * 0.3, cy - ry * 0.4), ry * 1.2);
  g.setColorAt(0, QColor(200, 140, 80));
  g.setColorAt(1, QColor(90, 45, 18));
  p.setPen(QPen(QColor(60, 30, 10), 1));
  p.setBrush(g);
  p.drawEllipse(QPointF(cx, cy), rx, ry);
}

}  // namespace

QImage renderScrollRoller(bool top) {
  const int W = kScrollW, H = top ? kScrollTopH : kScrollBottomH;
  QImage image(W, H, QImage::Format_RGB32);
  image.fill(kWindowGrey);
  const double cy = H / 2.0;
  // The paper runs from the roll to the picture's edge next to the strip.
  const int paperFrom = top ? int(cy) : 0, paperTo = top ? H : int(cy) + 1;
  // The top roller has paper from its middle down, the bottom one from the picture's top to its
  // middle. The part near the middle is covered later by the roll, so no gap can show between the
  // two.
  for (int y = paperFrom; y < paperTo; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = int(kPaperInset); x < W - int(kPaperInset); ++x) {
      // renderScrollPaper uses the same formula, so the colours of each column continue across the
      // joins between pictures.
      line[x] = parchment((x - kPaperInset) / (W - 2 * kPaperInset)).rgb();
    }
  }
  // The painter is opened only after the direct writes to the scan lines are finished.
  QPainter p(&image);
  setupPainter(p);
  p.setPen(QColor(150, 118, 70));
  // The half pixel puts the pen on the middle of a pixel column, so an antialiased line stays one
  // pixel wide. The right-hand line falls on the paper's last column in the same way.
  p.drawLine(QPointF(kPaperInset + 0.5, paperFrom), QPointF(kPaperInset + 0.5, paperTo));
  p.drawLine(QPointF(W - kPaperInset - 0.5, paperFrom), QPointF(W - kPaperInset - 0.5, paperTo));
  // The wooden rod, seen at both ends.
  QLinearGradient rod(0, cy - 5, 0, cy + 5);
  rod.setColorAt(0, QColor(170, 110, 60));
  rod.setColorAt(1, QColor(80, 40, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(rod);
  p.drawRect(QRectF(kKnobW / 2, cy - 5, W - kKnobW, 10));
  // The rolled-up paper: a cylinder.
  QLinearGradient roll(0, cy - 14, 0, cy + 14);
  roll.setColorAt(0, QColor(200, 170, 120));
  roll.setColorAt(0.3, QColor(250, 238, 206));
  roll.setColorAt(0.75, QColor(220, 192, 140));
  roll.setColorAt(1, QColor(150, 118, 70));
  p.setPen(QPen(QColor(120, 90, 50), 1));
  p.setBrush(roll);
  p.drawRoundedRect(QRectF(kRollInset, cy - 14, W - 2 * kRollInset, 28), 4, 4);
  // The edge of the paper coming off the roll.
  p.setPen(QPen(QColor(160, 128, 80), 1));
  // The lip lies on the side facing the paper strip: below the middle for the top roller, above it
  // for the bottom one.
  const double lipY = top ? cy + 9 : cy - 9;
  p.drawLine(QPointF(kRollInset + 6, lipY), QPointF(W - kRollInset - 6, lipY));
  // The knobs come last because they reach 18 pixels in while the roll starts at 14, so they must
  // cover its ends.
  drawKnob(p, kKnobW / 2, cy, kKnobW / 2, 16);
  drawKnob(p, W - kKnobW / 2, cy, kKnobW / 2, 16);
  p.end();
  return finished(image);
}

QImage renderScrollPaper() {
  const int W = kScrollW, H = kScrollPaperH;
  QImage image(W, H, QImage::Format_RGB32);
  image.fill(kWindowGrey);
  for (int y = 0; y < H; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = int(kPaperInset); x < W - int(kPaperInset); ++x) {
      // Only across the strip does the colour change, so stretching it
      // to any height keeps its look.
      line[x] = parchment((x - kPaperInset) / (W - 2 * kPaperInset)).rgb();
    }
  }
  // This painter keeps its default of no smoothing, so whole coordinates hit the same two columns
  // as the rollers' edge lines.
  QPainter p(&image);
  p.setPen(QColor(150, 118, 70));
  p.drawLine(int(kPaperInset), 0, int(kPaperInset), H);
  p.drawLine(W - int(kPaperInset) - 1, 0, W - int(kPaperInset) - 1, H);
  p.end();
  return finished(image);
}

namespace {

// Douglas-Peucker: drops the points that lie within `tolerance` of the line
// between their neighbours that are kept.
void simplify(const QPolygonF& in, int from, int to, double tolerance, std::vector<bool>& keep) {
  // The caller marks the two end points as kept; this only decides about the points between them.
  // With none in between, `index` stays -1 and the recursion stops.
  double worst = 0;
  int index = -1;
  const QLineF base(in[from], in[to]);
  for (int i = from + 1; i < to; ++i) {
    const QPointF d = base.p2() - base.p1();
    const double len = std::hypot(d.x(), d.y());
    // When both ends coincide there is no line to measure from, so the distance to the point
    // itself is used, which avoids dividing by zero. Otherwise this is the distance to the line:
    // for (0,0) to (10,0) and the point (5,2) it is 20 / 10 = 2.
    const double dist = len < 1e-9
                            ? QLineF(in[from], in[i]).length()
                            : std::abs(d.x() * (base.p1().y() - in[i].y()) - d.y() * (base.p1().x() - in[i].x())) / len;
    if (dist > worst) {
      worst = dist;
      index = i;
    }
  }
  if (index >= 0 && worst > tolerance) {
    // The farthest point becomes an end of both halves, so each is measured against a closer line.
    keep[index] = true;
    simplify(in, from, index, tolerance, keep);
    simplify(in, index, to, tolerance, keep);
  }
}

QPainterPath rollerShape(double cy) {
  QPainterPath shape;
  shape.addEllipse(QPointF(kKnobW / 2, cy), kKnobW / 2, 16);
  QPainterPath right;
  right.addEllipse(QPointF(kScrollW - kKnobW / 2, cy), kKnobW / 2, 16);
  QPainterPath roll;
  roll.addRect(QRectF(kRollInset, cy - 14, kScrollW - 2 * kRollInset, 28));
  return shape.united(right).united(roll);
}

}  // namespace

QPolygonF scrollOutline() {
  const double topCy = kScrollTopH / 2.0;
  // Coordinates are those of the stacked pictures, with y = 0 at the top of the upper roller.
  const double bottomCy = kScrollTopH + kScrollPaperH + kScrollBottomH / 2.0;
  QPainterPath paper;
  // The paper reaches from roller middle to roller middle, so it overlaps both and the union
  // becomes one connected shape.
  paper.addRect(QRectF(kPaperInset, topCy, kScrollW - 2 * kPaperInset, bottomCy - topCy));
  const QPainterPath all = rollerShape(topCy).united(paper).united(rollerShape(bottomCy));
  QPolygonF outline;
  for (const QPolygonF& poly : all.toSubpathPolygons()) {
    // Only the tallest piece is kept, which drops any small leftover polygon of the union.
    if (poly.boundingRect().height() > outline.boundingRect().height()) outline = poly;
  }
  // A closed polygon repeats its first point at the end; without this the repeat would remain as a
  // needless last point.
  if (outline.size() > 1 && outline.first() == outline.last()) outline.removeLast();
  // The program reads at most 151 points.
  for (double tolerance = 0.6;; tolerance *= 1.3) {
    std::vector<bool> keep(outline.size(), false);
    keep.front() = keep.back() = true;
    simplify(outline, 0, int(outline.size()) - 1, tolerance, keep);
    QPolygonF reduced;
    for (int i = 0; i < outline.size(); ++i) {
      // Rounding can move neighbouring points onto the same pixel, so a point equal to the last
      // one taken is skipped.
      const QPointF pt(std::round(outline[i].x()), std::round(outline[i].y()));
      if (keep[i] && (reduced.isEmpty() || reduced.last() != pt)) reduced << pt;
    }
    if (reduced.size() <= 150) return reduced;
  }
}

QByteArray scrollOutlineFile() {
  QByteArray text;
  for (const QPointF& pt : scrollOutline()) {
    // The coordinates are already rounded, so the casts to int change nothing.
    text += QByteArray::number(int(pt.x())) + "," + QByteArray::number(int(pt.y())) + "\n";
  }
  return text;
}

}  // namespace artgen
