/*
 * Draws a rounded shape into a one-bit bitmap whose set pixels become the region, and turns an
 * outline into a region with a fallback.
 */
#include "dialogs/window_shapes.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

namespace skat::dialogs {

QRegion roundedRegion(int width, int height, int cornerWidth, int cornerHeight) {
  if (width <= 0 || height <= 0) return {};
  QBitmap bits(width, height);
  bits.clear();
  QPainter painter(&bits);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::color1);
  // Qt takes radii, so the ellipse's axes are halved: cornerWidth 20 gives a radius of 10.
  painter.drawRoundedRect(QRectF(0, 0, width, height), cornerWidth / 2.0, cornerHeight / 2.0);
  painter.end();
  return QRegion(bits);
}

QRegion polygonRegion(const QPolygon& outline, int width, int height) {
  const QRegion region(outline);
  if (outline.size() < 3 || region.isEmpty()) return QRegion(0, 0, width, height);
  return region;
}

}  // namespace skat::dialogs
