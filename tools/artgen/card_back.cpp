/*
 * Paints the backs of the cards and the icons of the replay buttons, at whatever pixel size the
 * caller asks for. Both renderers start from a blank image with alpha, paint with sizes derived
 * from width and height, and end by flattening the result on the card mask colour. Lower limits on
 * lines, margins and spacing keep the details visible on very small or narrow images.
 */
#include "card_back.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "layout.h"
#include "paint_kit.h"

namespace artgen {
namespace {

const QColor kBackBlue(28, 52, 132);
const QColor kBackLine(120, 160, 230);

// Fills the area and crosses two sets of 45 degree lines over it. The lines run past the area on
// both sides, so the caller must set a clip first.
void drawLattice(QPainter& p, const QRectF& area, double spacing) {
  p.fillRect(area, kBackBlue);
  p.setPen(QPen(kBackLine, std::max(0.7, spacing * 0.16)));
  // A line moves sideways by the area's height on its way down, so starts from -height to +width
  // would be enough. Width plus height covers both for any shape.
  const double span = area.width() + area.height();
  for (double d = -span; d <= span; d += spacing) {
    p.drawLine(QPointF(area.left() + d, area.top()), QPointF(area.left() + d + area.height(), area.bottom()));
    p.drawLine(QPointF(area.left() + d, area.bottom()), QPointF(area.left() + d + area.height(), area.top()));
  }
}

}  // namespace

QImage renderCardBack(BackKind kind, int w, int h) {
  QImage image = blankArgb(w, h);
  QPainter p(&image);
  setupPainter(p);
  // An 85 pixel wide card would get 10.2 and is held at 6; a back 10 pixels wide would get 1.2 and
  // is raised to 1.5.
  const double radius = std::clamp(std::min(w, h) * 0.12, 1.5, 6.0);
  // The half pixel inset centres the one pixel border on whole pixels, which keeps it sharp and
  // inside the image.
  QPainterPath outline;
  outline.addRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), radius, radius);
  p.setPen(QPen(QColor(80, 80, 90), 1.0));
  p.setBrush(QColor(250, 250, 250));
  p.drawPath(outline);
  p.setClipPath(outline);

  // The side backs are narrow, so they take twice the share of the width to leave a visible white
  // rim.
  const double margin = kind == BackKind::Top ? std::max(2.0, w * 0.08) : std::max(1.5, w * 0.16);
  const QRectF inner(margin, margin, w - 2 * margin, h - 2 * margin);
  const double spacing = std::max(3.0, std::min(w, h) / 7.0);
  QPainterPath innerPath;
  innerPath.addRoundedRect(inner, radius * 0.6, radius * 0.6);
  // The tighter clip holds for the lattice and medallion only. Restoring it before the inner frame
  // is drawn keeps the outer half of that line.
  p.save();
  p.setClipPath(innerPath, Qt::IntersectClip);
  drawLattice(p, inner, spacing);
  // On a back narrower than 30 pixels the medallion would be a blot.
  if (kind == BackKind::Top && w >= 30) {
    // A medallion in the middle.
    const QPointF c = inner.center();
    const double r = std::min(inner.width(), inner.height()) * 0.28;
    p.setPen(QPen(QColor(240, 200, 80), std::max(0.8, r * 0.12)));
    p.setBrush(QColor(150, 24, 40));
    p.drawEllipse(c, r, r * 1.15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 80));
    QPolygonF star;
    // Eight corners, 45 degrees apart and starting at the top, alternate between 0.75 and 0.35 of
    // the radius, which gives a star with four points.
    for (int i = 0; i < 8; ++i) {
      const double a = i * std::numbers::pi / 4;
      const double rr = (i % 2 ? 0.35 : 0.75) * r;
      star << QPointF(c.x() + rr * std::sin(a), c.y() - rr * std::cos(a) * 1.1);
    }
    p.drawPolygon(star);
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(28, 52, 132), 0.8));
  p.drawPath(innerPath);

  if (kind != BackKind::Top) {
    // The edge-on cards are shaded away from the middle of the table.
    QLinearGradient shade(0, 0, w, 0);
    const QColor dark(0, 0, 0, 90), clear(0, 0, 0, 0);
    shade.setColorAt(kind == BackKind::Left ? 0.0 : 1.0, dark);
    shade.setColorAt(kind == BackKind::Left ? 0.6 : 0.4, clear);
    p.fillRect(QRectF(0, 0, w, h), shade);
  }
  // The painter has to finish before the image is read for flattening.
  p.end();
  return flattenOnMask(image, kCardMaskRgb);
}

QImage renderReplayIcon(ReplayIcon icon, int w, int h) {
  QImage image = blankArgb(w, h);
  QPainter p(&image);
  setupPainter(p);
  const double s = std::min(w, h);
  const QPointF c(w / 2.0, h / 2.0);
  const QColor ink(20, 30, 40);
  p.setPen(QPen(ink, std::max(1.0, s / 22), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // `dir` is 1 for a tip to the right and -1 for one to the left. The base lies 0.45 of the size
  // behind `cx` and the tip 0.55 ahead, so the shape looks centred.
  auto triangle = [&](double cx, double dir, double size) {
    QPolygonF t;
    t << QPointF(cx - dir * size * 0.45, c.y() - size * 0.55) << QPointF(cx + dir * size * 0.55, c.y())
      << QPointF(cx - dir * size * 0.45, c.y() + size * 0.55);
    return t;
  };
  switch (icon) {
    case ReplayIcon::Forward: {
      QLinearGradient g(0, c.y() - s / 2, 0, c.y() + s / 2);
      g.setColorAt(0, QColor(120, 220, 110));
      g.setColorAt(1, QColor(20, 130, 40));
      p.setBrush(g);
      p.drawPolygon(triangle(c.x(), 1, s * 0.7));
      break;
    }
    case ReplayIcon::Back: {
      QLinearGradient g(0, c.y() - s / 2, 0, c.y() + s / 2);
      g.setColorAt(0, QColor(130, 180, 250));
      g.setColorAt(1, QColor(30, 70, 170));
      p.setBrush(g);
      // The two triangles overlap by about 0.19 of the icon's size. The left one is drawn second,
      // so its base covers the tip of the right one.
      p.drawPolygon(triangle(c.x() + s * 0.16, -1, s * 0.55));
      p.drawPolygon(triangle(c.x() - s * 0.2, -1, s * 0.55));
      break;
    }
    case ReplayIcon::Stop: {
      QLinearGradient g(0, c.y() - s / 2, 0, c.y() + s / 2);
      g.setColorAt(0, QColor(250, 130, 110));
      g.setColorAt(1, QColor(170, 20, 20));
      p.setBrush(g);
      const double side = s * 0.58;
      p.drawRoundedRect(QRectF(c.x() - side / 2, c.y() - side / 2, side, side), side * 0.12, side * 0.12);
      break;
    }
  }
  p.end();
  return flattenOnMask(image, kCardMaskRgb);
}

}  // namespace artgen
