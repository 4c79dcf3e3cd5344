/*
 * Draws the two small plaques that mark seats and sets them out on one sheet. renderMarker paints
 * plaque and picture on a transparent image and lets flattenOnMask turn the uncovered pixels into
 * the mask colour. renderMarkerSheet fills the sheet with that same colour and copies in a pair of
 * markers for each card set, so gaps and corners match.
 */
#include "markers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "layout.h"
#include "paint_kit.h"

namespace artgen {
namespace {

// An ear with sound waves coming to it, in a box of 100 x 50 units.
void drawEar(QPainter& p) {
  const QColor ink(40, 24, 16);
  p.setPen(QPen(QColor(255, 236, 170), 3.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 3; ++k) {
    const double r = 8 + k * 7;
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: -40 to +40
    // degrees makes the arcs bulge towards the ear. Radii 8, 15 and 22 reach x 42, 49 and 56.
    p.drawArc(QRectF(34 - r, 25 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
  }
  QPainterPath ear;
  ear.moveTo(58, 12);
  ear.cubicTo(66, 4, 82, 6, 82, 20);
  ear.cubicTo(82, 28, 74, 30, 72, 36);
  ear.cubicTo(70, 43, 62, 46, 58, 40);
  ear.cubicTo(56, 37, 60, 34, 62, 32);
  ear.cubicTo(66, 28, 72, 24, 70, 18);
  ear.cubicTo(68, 12, 62, 14, 60, 18);
  ear.closeSubpath();
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(250, 212, 176));
  p.drawPath(ear);
  QPainterPath inner;
  inner.moveTo(64, 30);
  inner.cubicTo(70, 26, 76, 22, 74, 16);
  p.setBrush(Qt::NoBrush);
  p.drawPath(inner);
}

// A speech bubble with a bid in it.
void drawBubble(QPainter& p) {
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(18, 8, 64, 28), 12, 12);
  QPainterPath tail;
  tail.moveTo(30, 32);
  tail.lineTo(22, 45);
  tail.lineTo(42, 34);
  tail.closeSubpath();
  p.setPen(QPen(QColor(40, 24, 16), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 252, 236));
  // united() gives bubble and tail one outline, with no line across the joint.
  p.drawPath(bubble.united(tail));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 20, 30));
  p.drawPath(centredText(Face::SansBold, "18", 44, 22, 15));
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(62 + i * 6, 28), 1.8, 1.8);
}

}  // namespace

QImage renderMarker(bool listener, int w, int h) {
  QImage image = blankArgb(w, h);
  QPainter p(&image);
  setupPainter(p);
  const double radius = h * 0.32;
  QPainterPath plaque;
  plaque.addRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), radius, radius);
  QLinearGradient g(0, 0, 0, h);
  if (listener) {
    g.setColorAt(0, QColor(60, 100, 190));
    g.setColorAt(1, QColor(20, 40, 110));
  } else {
    g.setColorAt(0, QColor(210, 60, 60));
    g.setColorAt(1, QColor(120, 16, 24));
  }
  p.setPen(QPen(QColor(230, 190, 80), std::max(1.0, h / 22.0)));
  p.setBrush(g);
  p.drawPath(plaque);
  // Set after the plaque, which is measured in pixels. From here the 100 x 50 box fills the image;
  // a shape other than 2:1 stretches the picture.
  p.scale(w / 100.0, h / 50.0);
  if (listener) {
    drawEar(p);
  } else {
    drawBubble(p);
  }
  p.end();
  return flattenOnMask(image, kMarkerMaskRgb);
}

QImage renderMarkerSheet() {
  QImage sheet(kMarkerSheetWidth, kMarkerSheetHeight, QImage::Format_RGB32);
  sheet.fill(QColor(QRgb(kMarkerMaskRgb)));
  QPainter p(&sheet);
  for (const CardSetLayout& set : kCardSets) {
    for (int i = 0; i < 2; ++i) {
      const Rect& r = set.marker[i];
      // Index 0 gets the ear. The marker is copied at its own size, so no scaling blurs the mask
      // colour.
      p.drawImage(r.x, r.y, renderMarker(i == 0, r.w, r.h));
    }
  }
  p.end();
  return finished(sheet);
}

}  // namespace artgen
