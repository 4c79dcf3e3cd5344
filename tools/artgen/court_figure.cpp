/*
 * Paints a court figure into a framed window of the card, one half upright and the same half again
 * turned by 180 degrees. drawCourt sets the clip and the coordinates of a half and calls drawHalf,
 * which picks a palette and paints from back to front: robe, held object, head, headwear, suit
 * sign. The shapes go mostly through fill, which leaves its pen and brush on the painter, so code
 * that draws directly sets its own first. Ranks 13 and 12 have their own branches; another rank is
 * drawn as the jack.
 */
#include "court_figure.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "paint_kit.h"
#include "suit_symbols.h"

namespace artgen {
namespace {

// The panel colour returns, darkened, in the cape, and unchanged in the queen's veil and the
// jack's cap; trim colours the lozenges, the cuffs and the feather. A change to one entry
// therefore shows in several places.
struct Palette {
  QColor robe;
  QColor panel;
  QColor trim;
  QColor hair;
};

const QColor kSkin(250, 218, 186);
const QColor kInk(28, 26, 40);
const QColor kGold(240, 192, 48);

// Modulo 4, suit * 3 steps back by one per suit, so four consecutive suits of one rank get four
// different palettes. The three ranks of one suit differ too: for suit 1, ranks 11, 12 and 13 give
// 14, 15 and 16, hence k = 2, 3 and 0.
Palette paletteFor(Design design, int rank, int suit) {
  const QColor red(200, 32, 42), blue(34, 72, 168), yellow(244, 196, 52), green(40, 128, 64), black(34, 34, 40),
      brown(120, 70, 30);
  static const int order[4] = {0, 1, 2, 3};
  const int k = order[(suit * 3 + rank) % 4];
  if (design == Design::TraditionalGerman) {
    switch (k) {
      case 0: return {green, red, yellow, brown};
      case 1: return {red, yellow, green, black};
      case 2: return {blue, yellow, red, brown};
      default: return {brown, green, yellow, black};
    }
  }
  switch (k) {
    case 0: return {blue, red, yellow, brown};
    case 1: return {red, yellow, blue, black};
    case 2: return {yellow, blue, red, brown};
    default: return {red, blue, yellow, QColor(200, 150, 60)};
  }
}

// The pen is centred on the outline, so half of `line` lies outside the shape. Pen and brush stay
// set after the call: an open curve stroked next without Qt::NoBrush would be filled with
// `colour`.
void fill(QPainter& p, const QPainterPath& path, const QColor& colour, double line = 0.9) {
  p.setBrush(colour);
  p.setPen(QPen(kInk, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

// Builds the dress in layers, later ones covering earlier ones. The hems run to halfH + 2, past
// the clip at the middle line, so no bottom outline shows there and the two halves join.
void drawRobe(QPainter& p, const Palette& pal, int rank, double halfH) {
  // A cape behind the shoulders, seen at both sides of the figure.
  QPainterPath cape;
  cape.moveTo(-8, 27);
  cape.cubicTo(-20, 28, -28, 34, -29.5, halfH + 2);
  cape.lineTo(29.5, halfH + 2);
  cape.cubicTo(28, 34, 20, 28, 8, 27);
  cape.closeSubpath();
  fill(p, cape, pal.panel.darker(112));
  p.setPen(QPen(pal.panel.darker(160), 0.6));
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 0; k < 3; ++k) {
      p.drawLine(QPointF(side * (23 + k * 2), 36 + k * 2), QPointF(side * (24.5 + k * 2), halfH));
    }
  }

  // The gown.
  QPainterPath robe;
  robe.moveTo(-6, 27);
  robe.cubicTo(-14, 28, -20, 31, -21, 37);
  robe.lineTo(-19, halfH + 2);
  robe.lineTo(19, halfH + 2);
  robe.lineTo(21, 37);
  robe.cubicTo(20, 31, 14, 28, 6, 27);
  robe.closeSubpath();
  fill(p, robe, pal.robe);

  // The front panel with a pattern of small lozenges.
  QPainterPath panel;
  panel.moveTo(-5, 28);
  panel.lineTo(5, 28);
  panel.lineTo(8, halfH + 2);
  panel.lineTo(-8, halfH + 2);
  panel.closeSubpath();
  fill(p, panel, pal.panel);
  p.save();
  // Outer lozenges can stick out over the slanting panel edge, so they are cut to it. Without the
  // restore after the loop, the belt, sleeves and collar would be cut to the panel as well.
  p.setClipPath(panel);
  p.setPen(Qt::NoPen);
  p.setBrush(pal.trim);
  for (int row = 0; row < 6; ++row) {
    const double y = 33 + row * 5;
    for (int col = -1; col <= 1; ++col) {
      // Odd rows shift by half a column: centres at -2.5, 2.5 and 7.5 instead of -5, 0 and 5.
      const double x = col * 5 + (row % 2 ? 2.5 : 0);
      QPolygonF diamond;
      diamond << QPointF(x, y - 1.8) << QPointF(x + 1.5, y) << QPointF(x, y + 1.8) << QPointF(x - 1.5, y);
      p.drawPolygon(diamond);
    }
  }
  p.restore();

  // A belt just above the middle line.
  QPainterPath belt;
  belt.addRect(QRectF(-19.5, halfH - 6, 39, 2.6));
  fill(p, belt, kGold, 0.6);

  // Sleeves ending in cuffs where the hands come out.
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath sleeve;
    sleeve.moveTo(side * 20.5, 35);
    sleeve.cubicTo(side * 25.5, 39, side * 25, 45, side * 23.5, 48.5);
    sleeve.lineTo(side * 16.5, 47.5);
    sleeve.cubicTo(side * 17.5, 43, side * 16.5, 39, side * 14.5, 35.5);
    sleeve.closeSubpath();
    fill(p, sleeve, pal.robe.darker(118));
    p.setPen(QPen(pal.robe.darker(170), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath fold;
    fold.moveTo(side * 19, 38);
    fold.cubicTo(side * 21.5, 41, side * 21.5, 44, side * 20.5, 47);
    p.drawPath(fold);
    QPainterPath cuff;
    cuff.moveTo(side * 23.8, 47.2);
    cuff.lineTo(side * 16.4, 46.2);
    cuff.lineTo(side * 16.2, 48.6);
    cuff.lineTo(side * 23.4, 49.6);
    cuff.closeSubpath();
    fill(p, cuff, pal.trim, 0.5);
  }

  // Collar: ermine for the king, a gold necklace for the queen, a ruff for the jack.
  QPainterPath collar;
  collar.moveTo(-13, 28.5);
  collar.cubicTo(-8, 34, 8, 34, 13, 28.5);
  collar.cubicTo(8, 31, -8, 31, -13, 28.5);
  collar.closeSubpath();
  if (rank == 13) {
    fill(p, collar, QColor(250, 250, 246), 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int i = -2; i <= 2; ++i) p.drawEllipse(QPointF(i * 4.4, 31 - std::abs(i) * 0.5), 0.7, 1.0);
  } else if (rank == 12) {
    fill(p, collar, kGold, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 20, 40));
    p.drawEllipse(QPointF(0, 32.5), 1.6, 1.6);
  } else {
    QPainterPath ruff;
    for (int i = -3; i <= 3; ++i) ruff.addEllipse(QPointF(i * 3.2, 29.5 + (3 - std::abs(i)) * 0.4), 2.2, 1.8);
    // The ellipses are 4.4 wide at steps of 3.2, so neighbours overlap. simplified() joins them
    // into one outline; under the default odd-even rule the overlaps would stay unfilled.
    fill(p, ruff.simplified(), QColor(250, 250, 246), 0.6);
  }
}

// The hair has to come first, since the face ellipse is laid over its middle; painted later it
// would hide the face. The beard in turn covers the lower face.
void drawHead(QPainter& p, const Palette& pal, int rank) {
  // Hair behind the head.
  if (rank == 12) {
    QPainterPath hair;
    hair.moveTo(-7, 12);
    hair.cubicTo(-12, 18, -12, 28, -15, 33);
    hair.lineTo(15, 33);
    hair.cubicTo(12, 28, 12, 18, 7, 12);
    hair.closeSubpath();
    fill(p, hair, pal.hair.lighter(120), 0.7);
  } else {
    QPainterPath hair;
    hair.addEllipse(QPointF(0, 17), 8.8, 8.8);
    fill(p, hair, pal.hair, 0.7);
  }
  // Neck and face.
  QPainterPath neck;
  neck.addRect(-2.8, 22, 5.6, 7);
  fill(p, neck, kSkin, 0.6);
  QPainterPath face;
  face.addEllipse(QPointF(0, 18), 6.4, 7.8);
  fill(p, face, kSkin, 0.8);
  if (rank == 13) {  // beard
    QPainterPath beard;
    beard.moveTo(-6.2, 19);
    beard.cubicTo(-6, 27, -3, 31, 0, 32);
    beard.cubicTo(3, 31, 6, 27, 6.2, 19);
    beard.cubicTo(4, 23.5, -4, 23.5, -6.2, 19);
    beard.closeSubpath();
    fill(p, beard, pal.hair, 0.7);
    p.setPen(QPen(pal.hair.darker(160), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-3, 21.6), QPointF(-0.5, 21));
    p.drawLine(QPointF(3, 21.6), QPointF(0.5, 21));
  } else {
    p.setPen(QPen(QColor(190, 40, 50), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-1.6, 22.6), QPointF(1.6, 22.6));
  }
  // Eyes, brows and nose.
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(-2.4, 17), 0.9, 0.8);
  p.drawEllipse(QPointF(2.4, 17), 0.9, 0.8);
  p.setPen(QPen(kInk, 0.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-3.6, 15.2), QPointF(-1.2, 15.0));
  p.drawLine(QPointF(3.6, 15.2), QPointF(1.2, 15.0));
  p.drawLine(QPointF(0, 17.5), QPointF(-0.6, 20.2));
  p.drawLine(QPointF(-0.6, 20.2), QPointF(0.4, 20.3));
  if (rank == 12) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 150, 150, 150));
    p.drawEllipse(QPointF(-3.6, 20), 1.3, 0.9);
    p.drawEllipse(QPointF(3.6, 20), 1.3, 0.9);
  }
}

// Must follow drawHead: the lower rims, at about y 10 to 12, cover the top of the hair and the
// forehead.
void drawHeadwear(QPainter& p, const Palette& pal, int rank) {
  if (rank == 13) {  // a crown with five points
    QPainterPath crown;
    crown.moveTo(-8.5, 12);
    crown.lineTo(-9.5, 3);
    crown.lineTo(-5.5, 7.5);
    crown.lineTo(-3.5, 1);
    crown.lineTo(0, 6.5);
    crown.lineTo(3.5, 1);
    crown.lineTo(5.5, 7.5);
    crown.lineTo(9.5, 3);
    crown.lineTo(8.5, 12);
    crown.closeSubpath();
    fill(p, crown, kGold, 0.8);
    p.setPen(Qt::NoPen);
    const QColor jewels[3] = {QColor(200, 20, 40), QColor(30, 80, 190), QColor(200, 20, 40)};
    for (int i = 0; i < 3; ++i) {
      p.setBrush(jewels[i]);
      p.drawEllipse(QPointF(-5 + i * 5, 10), 1.2, 1.2);
    }
    p.setBrush(Qt::white);
    // The pearls sit on the tips of the crown path, so these values repeat its corners: y 3 for
    // the outer pair, y 1 for the inner. The == is exact because x comes from the same literals.
    for (double x : {-9.5, -3.5, 3.5, 9.5}) p.drawEllipse(QPointF(x, x == -9.5 || x == 9.5 ? 3 : 1), 0.9, 0.9);
  } else if (rank == 12) {  // a small crown over a veil
    QPainterPath veil;
    veil.moveTo(-8, 11);
    veil.cubicTo(-11, 6, -6, 3, 0, 3);
    veil.cubicTo(6, 3, 11, 6, 8, 11);
    veil.closeSubpath();
    fill(p, veil, pal.panel, 0.7);
    QPainterPath crown;
    crown.moveTo(-6, 10.5);
    crown.lineTo(-6.5, 5);
    crown.quadTo(-4.5, 7, -3, 4);
    crown.quadTo(0, 1, 3, 4);
    crown.quadTo(4.5, 7, 6.5, 5);
    crown.lineTo(6, 10.5);
    crown.closeSubpath();
    fill(p, crown, kGold, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 80, 190));
    p.drawEllipse(QPointF(0, 7.6), 1.3, 1.3);
  } else {  // a cap with a feather
    QPainterPath feather;
    feather.moveTo(4, 8);
    feather.cubicTo(10, 0, 18, -1, 24, 2);
    feather.cubicTo(18, 2, 12, 5, 7, 10);
    feather.closeSubpath();
    fill(p, feather, pal.trim, 0.6);
    QPainterPath cap;
    cap.moveTo(-11, 12);
    cap.cubicTo(-12, 5, -4, 3, 2, 4);
    cap.cubicTo(8, 4, 12, 7, 11, 12);
    cap.cubicTo(4, 10, -4, 10, -11, 12);
    cap.closeSubpath();
    fill(p, cap, pal.panel, 0.8);
    QPainterPath band;
    band.moveTo(-10.5, 11.5);
    band.cubicTo(-4, 9.2, 4, 9.2, 10.5, 11.5);
    p.setPen(QPen(kGold, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
  }
}

// Positions are measured from the top of the half to meet the cuffs painted by drawRobe, which end
// near y 49.6; the hands are centred at y 50.5. In each branch the hand comes last, so that it
// closes over what it holds.
void drawAttribute(QPainter& p, const Palette& pal, int rank, double halfH) {
  if (rank == 13) {  // a sword held upright
    QPainterPath blade;
    blade.moveTo(-21, 2);
    blade.lineTo(-19.6, 5);
    blade.lineTo(-19.6, 44);
    blade.lineTo(-22.4, 44);
    blade.lineTo(-22.4, 5);
    blade.closeSubpath();
    fill(p, blade, QColor(215, 220, 230), 0.6);
    QPainterPath guard;
    guard.addRoundedRect(QRectF(-26, 44, 10, 2.2), 1, 1);
    fill(p, guard, kGold, 0.6);
    QPainterPath grip;
    grip.addRect(-22, 46.2, 2, 6);
    fill(p, grip, QColor(110, 60, 30), 0.5);
    QPainterPath hand;
    hand.addEllipse(QPointF(-20.5, 50.5), 2.8, 2.4);
    fill(p, hand, kSkin, 0.6);
  } else if (rank == 12) {  // a flower
    p.setPen(QPen(QColor(40, 120, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stalk;
    stalk.moveTo(20, 49);
    stalk.cubicTo(20, 36, 22, 28, 21, 20);
    p.drawPath(stalk);
    QPainterPath leaf;
    leaf.moveTo(20, 34);
    leaf.cubicTo(24, 31, 27, 32, 28, 34);
    leaf.cubicTo(25, 36, 22, 36, 20, 34);
    fill(p, leaf, QColor(60, 150, 60), 0.5);
    QPainterPath bloom;
    for (int i = 0; i < 5; ++i) {
      const double a = i * 72 * std::numbers::pi / 180;
      bloom.addEllipse(QPointF(21 + 2.6 * std::sin(a), 18 - 2.6 * std::cos(a)), 2.2, 2.2);
    }
    fill(p, bloom.simplified(), pal.trim == kGold ? QColor(200, 30, 60) : QColor(200, 30, 60), 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // The petals stop 0.4 short of the centre (2.6 - 2.2); this disc of radius 1.4 closes the gap.
    p.drawEllipse(QPointF(21, 18), 1.4, 1.4);
    QPainterPath hand;
    hand.addEllipse(QPointF(20, 50.5), 2.8, 2.4);
    fill(p, hand, kSkin, 0.6);
  } else {  // a halberd
    QPainterPath staff;
    staff.addRect(21, 4, 1.8, halfH - 2);
    fill(p, staff, QColor(130, 80, 40), 0.5);
    QPainterPath head;
    head.moveTo(21.9, -2);
    head.lineTo(24, 5);
    head.lineTo(28, 4);
    head.cubicTo(29, 8, 28, 11, 26, 13);
    head.lineTo(22.8, 10);
    head.lineTo(21, 10);
    head.lineTo(18, 8);
    head.lineTo(19.8, 5);
    head.closeSubpath();
    fill(p, head, QColor(210, 215, 225), 0.6);
    QPainterPath hand;
    hand.addEllipse(QPointF(21.5, 50.5), 2.8, 2.4);
    fill(p, hand, kSkin, 0.6);
  }
  (void)pal;
}

// One half of the figure, head at the top, in frame units: x across
// -31..31, y from the frame's top (0) to the middle line (halfH).
void drawHalf(QPainter& p, Design design, int rank, int suit, double halfH) {
  const Palette pal = paletteFor(design, rank, suit);
  drawRobe(p, pal, rank, halfH);
  drawAttribute(p, pal, rank, halfH);
  drawHead(p, pal, rank);
  drawHeadwear(p, pal, rank);
  // The suit sign: in the corner of the frame; on Traditional German cards
  // the Ober holds it high and the Unter low.
  if (design == Design::TraditionalGerman && rank != 13) {
    const QPointF at = rank == 12 ? QPointF(-21, 9) : QPointF(-22, halfH - 12);
    drawSuit(p, design, suit, at, 13);
  } else {
    drawSuit(p, design, suit, QPointF(-24, 8), 10);
  }
}

}  // namespace

// With cardH 150 the frame runs from y 11.5 to 138.5 and halfH is 63.5. The figure does not scale
// with cardH: the hands reach down to about y 53 in a half, so a card lower than about 129 units
// would lose part of them at the middle line. The caller's clip and transform come back, but pen
// and brush stay changed.
void drawCourt(QPainter& p, Design design, int rank, int suit, double cardH) {
  const QRectF frame(18.5, 11.5, 63, cardH - 23);
  const double halfH = frame.height() / 2;
  const QColor paper = design == Design::TraditionalGerman ? QColor(253, 246, 226) : QColor(255, 252, 240);
  QPainterPath framePath;
  framePath.addRect(frame);
  p.save();
  p.setClipPath(framePath);
  p.fillRect(frame, paper);
  for (int half = 0; half < 2; ++half) {
    p.save();
    if (half == 0) {
      p.translate(frame.center().x(), frame.top());
    } else {
      // For cardH 150 a point (x, y) of this half lands at (50 - x, 138.5 - y). A suit sign at
      // (-24, 8) shows at (26, 19.5) in the first half and at (74, 130.5) here.
      p.translate(frame.center().x(), frame.bottom());
      p.rotate(180);
    }
    QPainterPath clip;
    clip.addRect(QRectF(-32, -1, 64, halfH + 1));
    // Intersecting keeps the frame clip in force and adds the cut at y = halfH; without it the
    // second half would paint its hem over the first.
    p.setClipPath(clip, Qt::IntersectClip);
    drawHalf(p, design, rank, suit, halfH);
    p.restore();
  }
  p.restore();
  // Middle line and frame.
  p.setPen(QPen(kInk, 0.8));
  p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1.2));
  p.drawRect(frame);
  if (design == Design::TraditionalGerman) {
    p.setPen(QPen(QColor(170, 120, 40), 0.8));
    p.drawRect(frame.adjusted(-1.8, -1.8, 1.8, 1.8));
  }
}

}  // namespace artgen
