/*
 * Draws the suit symbols as vector paths in a box of 100 units and lets the painter's transform
 * bring them to size and place. drawSuit is the common entry: it sets up that transform, then
 * either fills a single French path or calls drawTraditional, which layers several coloured
 * pieces. Pen widths are given in box units as well, so they shrink with the symbol and are worked
 * out from its size in pixels. suitSymbolImage wraps the same drawing into a small picture on the
 * mask colour.
 */
#include "suit_symbols.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "paint_kit.h"

namespace artgen {
namespace {

// Every shape is built in a box of 100 x 100 units centred on the origin.

QPainterPath frenchHeart() {
  // The path starts in the notch between the lobes and goes down the left side to the tip, then
  // mirrors itself back up. As y grows downwards, -48 is the top and 48 the tip.
  QPainterPath p;
  p.moveTo(0, -24);
  p.cubicTo(0, -40, -12, -48, -26, -48);
  p.cubicTo(-42, -48, -50, -34, -50, -19);
  p.cubicTo(-50, 6, -22, 22, 0, 48);
  p.cubicTo(22, 22, 50, 6, 50, -19);
  p.cubicTo(50, -34, 42, -48, 26, -48);
  p.cubicTo(12, -48, 0, -40, 0, -24);
  p.closeSubpath();
  return p;
}

QPainterPath frenchDiamond() {
  QPainterPath p;
  // The control points lie nearer the centre than straight edges would, so the sides curve
  // inwards: the first passes through (16.25, -22.5), where a straight one would pass (19.5, -25).
  p.moveTo(0, -50);
  p.quadTo(13, -20, 39, 0);
  p.quadTo(13, 20, 0, 50);
  p.quadTo(-13, 20, -39, 0);
  p.quadTo(-13, -20, 0, -50);
  p.closeSubpath();
  return p;
}

// The stem widens from 8 units at `topY` to twice `halfWidth` at the box's lower edge. The curve's
// first control point stays at y = 30, so `topY` should lie above that.
QPainterPath stem(double topY, double halfWidth) {
  QPainterPath p;
  p.moveTo(-4, topY);
  p.cubicTo(-5, 30, -10, 42, -halfWidth, 50);
  p.lineTo(halfWidth, 50);
  p.cubicTo(10, 42, 5, 30, 4, topY);
  p.closeSubpath();
  return p;
}

QPainterPath frenchSpade() {
  QPainterPath p;
  p.moveTo(0, -50);
  p.cubicTo(-16, -28, -50, -12, -50, 10);
  p.cubicTo(-50, 26, -38, 34, -26, 34);
  p.cubicTo(-15, 34, -7, 29, -3, 22);
  p.lineTo(3, 22);
  p.cubicTo(7, 29, 15, 34, 26, 34);
  p.cubicTo(38, 34, 50, 26, 50, 10);
  p.cubicTo(50, -12, 16, -28, 0, -50);
  p.closeSubpath();
  // The stem starts at y = 16, above the body's lower edge at 22, so the two overlap and merge
  // without a gap.
  return p.united(stem(16, 19));
}

QPainterPath frenchClub() {
  QPainterPath p;
  p.addEllipse(QPointF(0, -26), 22, 22);
  QPainterPath left;
  left.addEllipse(QPointF(-25, 10), 22, 22);
  QPainterPath right;
  right.addEllipse(QPointF(25, 10), 22, 22);
  // The lower circles are 50 units apart but only 44 wide, which leaves a slit between them. This
  // piece closes the middle and joins all three leaves to the stem.
  QPainterPath middle;
  middle.moveTo(-10, -10);
  middle.lineTo(10, -10);
  middle.lineTo(8, 18);
  middle.lineTo(-8, 18);
  middle.closeSubpath();
  return p.united(left).united(right).united(middle).united(stem(10, 18));
}

QPainterPath germanLeaf() {
  QPainterPath p;
  p.moveTo(0, -50);
  p.cubicTo(20, -36, 46, -18, 44, 6);
  p.cubicTo(42, 24, 24, 34, 4, 32);
  p.lineTo(-4, 32);
  p.cubicTo(-24, 34, -42, 24, -44, 6);
  p.cubicTo(-46, -18, -20, -36, 0, -50);
  p.closeSubpath();
  // The stalk begins at y = 28, inside the leaf that ends near 32, and bends to the right. Uniting
  // the two gives one outline with no line across the join.
  QPainterPath s;
  s.moveTo(-3, 28);
  s.cubicTo(-3, 38, 2, 45, 10, 50);
  s.lineTo(14, 47);
  s.cubicTo(7, 42, 3, 36, 3, 28);
  s.closeSubpath();
  return p.united(s);
}

QPainterPath germanHeart() {
  QPainterPath p;
  p.moveTo(0, -26);
  p.cubicTo(-2, -42, -16, -50, -28, -48);
  p.cubicTo(-44, -46, -52, -32, -50, -16);
  p.cubicTo(-47, 6, -20, 24, 0, 48);
  p.cubicTo(20, 24, 47, 6, 50, -16);
  p.cubicTo(52, -32, 44, -46, 28, -48);
  p.cubicTo(16, -50, 2, -42, 0, -26);
  p.closeSubpath();
  return p;
}

void fillOutlined(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line, double lineWidth) {
  p.setBrush(fill);
  // A width of 0 has to switch the pen off, because Qt draws a pen of width 0 as a line one pixel
  // wide.
  if (lineWidth > 0) {
    p.setPen(QPen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.drawPath(path);
}

// Outline width in symbol units for a symbol of `size` pixels: about 0.6
// pixels on screen, so that small symbols keep a visible edge.
double outlineUnits(double size) { return 0.65 * 100.0 / std::max(size, 6.0); }

void drawTraditional(QPainter& p, int suit, double size) {
  const QColor ink(40, 25, 15);
  // The cap keeps the edge from swallowing small symbols: at 20 pixels the width is 65 / 20 = 3.25
  // units, while at 8 pixels it would be 8.1 and is cut to 6.
  const double w = std::min(outlineUnits(size), 6.0);
  // Below 14 pixels shines, veins and hatching are left out.
  const bool detailed = size >= 14;
  switch (suit) {
    case 2: {  // hearts
      fillOutlined(p, germanHeart(), QColor(214, 30, 38), ink, w);
      if (detailed) {
        QPainterPath shine;
        shine.addEllipse(QPointF(-24, -26), 9, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 140, 140, 170));
        p.drawPath(shine);
      }
      break;
    }
    case 3: {  // leaves
      fillOutlined(p, germanLeaf(), QColor(52, 150, 50), ink, w);
      if (detailed) {
        p.setPen(QPen(QColor(20, 80, 25), std::max(w, 2.5), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -40), QPointF(0, 28));
        // Three pairs of side veins leave the middle one at y = -14, 2 and 18, and reach out 26,
        // 24 and 22 units, shorter towards the base.
        for (int i = 0; i < 3; ++i) {
          const double y = -22 + i * 16;
          p.drawLine(QPointF(0, y + 8), QPointF(-26 + i * 2, y - 4));
          p.drawLine(QPointF(0, y + 8), QPointF(26 - i * 2, y - 4));
        }
      }
      break;
    }
    case 1: {  // bells
      QPainterPath body;
      body.addEllipse(QPointF(0, 4), 40, 40);
      fillOutlined(p, body, QColor(246, 190, 30), ink, w);
      QPainterPath band;
      band.addRect(-42, -6, 84, 14);
      // The band is wider than the body, so the clip cuts it to the round shape and hides its end
      // edges. The clip must be undone before the loop is drawn, as the loop sticks out above the
      // body.
      p.save();
      p.setClipPath(body);
      fillOutlined(p, band, QColor(205, 40, 35), ink, w);
      p.restore();
      QPainterPath loop;
      loop.addEllipse(QPointF(0, -40), 8, 8);
      fillOutlined(p, loop, QColor(246, 190, 30), ink, w);
      // The slot and the ball of the bell.
      QPainterPath slot;
      slot.addEllipse(QPointF(0, 28), 7, 7);
      fillOutlined(p, slot, ink, ink, 0);
      p.setPen(QPen(ink, std::max(w, 5.0), Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(0, 32), QPointF(0, 44));
      if (detailed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 160, 200));
        p.drawEllipse(QPointF(-18, -16), 8, 6);
      }
      break;
    }
    case 4: {  // acorns
      QPainterPath nut;
      nut.moveTo(-24, -6);
      nut.cubicTo(-28, 20, -16, 40, 0, 50);
      nut.cubicTo(16, 40, 28, 20, 24, -6);
      nut.closeSubpath();
      fillOutlined(p, nut, QColor(214, 150, 50), ink, w);
      // The cup is painted after the nut so that it covers the nut's flat upper edge.
      QPainterPath cup;
      cup.moveTo(-32, 2);
      cup.cubicTo(-36, -26, -16, -36, 0, -36);
      cup.cubicTo(16, -36, 36, -26, 32, 2);
      cup.cubicTo(10, 8, -10, 8, -32, 2);
      cup.closeSubpath();
      fillOutlined(p, cup, QColor(126, 78, 34), ink, w);
      if (detailed) {
        p.save();
        p.setClipPath(cup);
        p.setPen(QPen(QColor(80, 45, 15), std::max(w, 2.0)));
        // The crossing lines start and end well beyond the sides of the cup, from -60 to 60, so
        // that the pattern fills it right to the edge; the clip trims the rest.
        for (int i = -4; i <= 4; ++i) {
          p.drawLine(QPointF(i * 10 - 20, -40), QPointF(i * 10 + 20, 10));
          p.drawLine(QPointF(i * 10 + 20, -40), QPointF(i * 10 - 20, 10));
        }
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 150, 160));
        p.drawEllipse(QPointF(-10, 22), 5, 10);
      }
      p.setPen(QPen(ink, std::max(w * 1.6, 6.0), Qt::SolidLine, Qt::RoundCap));
      // Without this, drawPath would also fill the open curve of the stalk with the brush left
      // from the step before.
      p.setBrush(Qt::NoBrush);
      QPainterPath stalk;
      stalk.moveTo(0, -34);
      stalk.cubicTo(0, -42, 4, -47, 10, -50);
      p.drawPath(stalk);
      break;
    }
    default: break;
  }
}

}  // namespace

// French cards use one red and one near-black, while both German designs give each suit its own
// colour. In those, the default branch serves clubs or acorns.
QColor suitColour(Design design, int suit) {
  switch (design) {
    case Design::French: return (suit == 1 || suit == 2) ? QColor(206, 22, 36) : QColor(22, 22, 26);
    case Design::ModernGerman:
      switch (suit) {
        case 1: return QColor(238, 152, 0);
        case 2: return QColor(214, 20, 34);
        case 3: return QColor(26, 140, 52);
        default: return QColor(22, 22, 26);
      }
    case Design::TraditionalGerman:
      switch (suit) {
        case 1: return QColor(196, 120, 0);
        case 2: return QColor(200, 24, 32);
        case 3: return QColor(30, 120, 40);
        default: return QColor(110, 66, 24);
      }
  }
  return Qt::black;
}

void drawSuit(QPainter& p, Design design, int suit, QPointF centre, double size, bool upsideDown) {
  // The symbol's height on the screen decides how fine its details are.
  const double pixels = size * std::sqrt(std::abs(p.transform().determinant()));
  p.save();
  // The order matters: the shape is first turned about its own centre, then scaled, and only then
  // moved to `centre`, because the last call acts on the shape first.
  p.translate(centre);
  p.scale(size / 100.0, size / 100.0);
  if (upsideDown) p.rotate(180);
  if (design == Design::TraditionalGerman) {
    drawTraditional(p, suit, pixels);
  } else {
    // The empty path at index 0 lets the suit number serve as the index directly, so `suit` must
    // lie between 0 and 4. The paths are built once, on the first use.
    static const QPainterPath shapes[5] = {QPainterPath(), frenchDiamond(), frenchHeart(), frenchSpade(), frenchClub()};
    const QColor colour = suitColour(design, suit);
    // Only the orange diamonds get a darker rim; the other shapes are filled without a line.
    if (design == Design::ModernGerman && suit == 1) {
      fillOutlined(p, shapes[suit], colour, QColor(170, 90, 0), outlineUnits(pixels));
    } else {
      fillOutlined(p, shapes[suit], colour, colour, 0);
    }
  }
  p.restore();
}

QImage suitSymbolImage(Design design, int suit, int side) {
  QImage image = blankArgb(side, side);
  QPainter p(&image);
  setupPainter(p);
  // One pixel less than the side leaves half a pixel free all round for the smoothed edge.
  drawSuit(p, design, suit, QPointF(side / 2.0, side / 2.0), side - 1.0);
  p.end();
  return flattenOnMask(image, kCardMaskRgb);
}

}  // namespace artgen
