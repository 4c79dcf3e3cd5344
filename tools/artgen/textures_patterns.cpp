// Woven, ruled and built surfaces.
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "paint_kit.h"
#include "texture_kit.h"
#include "textures.h"

namespace artgen {
namespace {

// Held as double so that x / W and y / H in the painters below are fractions of the tile, not
// integer divisions.
constexpr double W = kTextureW;
constexpr double H = kTextureH;

// Because it uses floor, the result stays in 0 to below 1 for negative input too: -0.25 gives
// 0.75.
double frac(double v) { return v - std::floor(v); }

QImage bluePoles() {
  QImage tile =
      pixelTile([](int x, int y) { return shade(QColor(236, 228, 208), 0.95 + 0.06 * tileFbm(x, y, 6, 5, 3, 161)); });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(162);
  const QColor drips[4] = {QColor(30, 30, 30), QColor(250, 250, 250), QColor(235, 180, 40), QColor(220, 110, 40)};
  for (int i = 0; i < 26; ++i) {
    QPainterPath line;
    QPointF pt(rng.range(0, W), rng.range(0, H));
    line.moveTo(pt);
    for (int k = 0; k < 4; ++k) {
      // Each of the four curves starts where the last one ended, so pt must still hold the old end
      // when the control point is taken from it.
      const QPointF c1 = pt + QPointF(rng.range(-20, 20), rng.range(-20, 20));
      pt += QPointF(rng.range(-25, 25), rng.range(-20, 20));
      line.quadTo(c1, pt);
    }
    p.setPen(QPen(drips[rng.below(4)], rng.range(0.5, 1.6), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The path and pen are settled before wrapDraw, so the callable draws the same shape however
    // often it runs. Random draws inside it could give pieces that do not match.
    wrapDraw(p, [&](QPainter& q) { q.drawPath(line); });
  }
  // The poles lean and come back in on the other edge.
  for (int i = 0; i < 2; ++i) {
    const double x0 = 20 + i * 60;
    p.setPen(QPen(QColor(30, 50, 140), 4.0, Qt::SolidLine, Qt::FlatCap));
    wrapDraw(p, [&](QPainter& q) { q.drawLine(QPointF(x0, 0), QPointF(x0 + 20, H)); });
  }
  return tile;
}

QImage electric() {
  QImage tile = pixelTile([](int x, int y) {
    return ramp({{0, QColor(4, 4, 20)}, {1, QColor(18, 16, 52)}}, tileFbm(x, y, 3, 2, 3, 171)).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(172);
  for (int i = 0; i < 5; ++i) {
    QPainterPath bolt;
    QPointF pt(rng.range(0, W), rng.range(0, H));
    bolt.moveTo(pt);
    for (int k = 0; k < 7; ++k) {
      // The step to the right is at least 4, so a bolt never doubles back; seven steps carry it 28
      // to 84 units across while it jitters up and down.
      pt += QPointF(rng.range(4, 12), rng.range(-9, 9));
      bolt.lineTo(pt);
    }
    // One path is stroked three times, from a wide faint glow to a thin bright core. The order
    // matters, since a later stroke lies on top.
    wrapDraw(p, [&](QPainter& q) {
      q.setBrush(Qt::NoBrush);
      q.setPen(QPen(QColor(60, 120, 255, 70), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      q.drawPath(bolt);
      q.setPen(QPen(QColor(120, 200, 255, 200), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      q.drawPath(bolt);
      q.setPen(QPen(QColor(240, 250, 255), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      q.drawPath(bolt);
    });
  }
  return tile;
}

QImage japan() {
  QImage tile = plainTile(QColor(110, 18, 30));
  QPainter p(&tile);
  setupPainter(p);
  const double r = 15;
  // Rows and columns start before the tile and run past it so that circles centred outside still
  // fill the edges: row 11 is centred at y 110 and reaches up to 95. Each row is painted over the
  // one before, which leaves only the upper parts of the circles showing, like scales.
  for (int row = -2; row <= 11; ++row) {
    for (int col = -1; col <= 4; ++col) {
      // Odd rows move half a circle sideways. Row -1 counts as odd as well, because -1 % 2 is -1
      // and so not zero.
      const QPointF c(col * 30 + (row % 2 ? 15 : 0), row * 10);
      // The discs are filled, so they go from the largest to the smallest (15, 11.25, 7.5, 3.75);
      // the other way round the largest would hide the rest.
      for (int k = 4; k >= 1; --k) {
        p.setPen(QPen(QColor(225, 180, 90), 0.9));
        p.setBrush(k % 2 ? QColor(120, 22, 34) : QColor(92, 12, 24));
        p.drawEllipse(c, r * k / 4.0, r * k / 4.0);
      }
    }
  }
  return tile;
}

QImage psycho() {
  return pixelTile([](int x, int y) {
    // Both angles make one full turn over the tile and are used below only in whole multiples,
    // which makes the pattern join at the edges.
    const double u = 2 * std::numbers::pi * x / W, v = 2 * std::numbers::pi * y / H;
    const double s = std::sin(2 * u + std::sin(v)) + std::sin(3 * v + 2 * std::cos(u)) + std::sin(u + v);
    // The three sines keep s within -3 to 3, so the sum lies between 9.34 and 10.66 and frac folds
    // it into the range that fromHsvF takes for a hue.
    const double hue = frac(s * 0.22 + 10);
    const double band = 0.5 + 0.5 * std::sin(s * 5);
    return QColor::fromHsvF(float(hue), 0.95f, float(0.25 + 0.35 * band)).rgb();
  });
}

QImage vert() {
  return pixelTile([](int x, int y) {
    // Six periods across and five down are whole numbers, so f has the same value on opposite
    // edges. A fraction here would show a seam.
    const double f = frac(x / W * 6 + y / H * 5);
    // The lines cover both places where the base colour changes: one around 0.5, and one split
    // over the wrap from 0.96 to 0.04. Each is 0.08 of a period wide.
    const bool line = std::abs(f - 0.5) < 0.04 || f < 0.04 || f > 0.96;
    const QColor base = f < 0.5 ? QColor(20, 92, 44) : QColor(12, 66, 32);
    if (line) return qRgb(200, 170, 70);
    return shade(base, 0.92 + 0.12 * tileFbm(x, y, 6, 5, 2, 251));
  });
}

QImage ruled(const QColor& paperColour, const QColor& lineColour, const QColor& marginColour, bool doubleMargin,
             std::uint32_t seed) {
  QImage tile =
      pixelTile([&](int x, int y) { return shade(paperColour, 0.97 + 0.04 * tileFbm(x, y, 12, 10, 2, seed)); });
  QPainter p(&tile);
  for (int y = 5; y < kTextureH; y += 10) {
    p.setPen(QPen(lineColour, 1));
    p.drawLine(0, y, kTextureW, y);
  }
  p.setPen(QPen(marginColour, 1));
  // Drawn after the ruling so that the margin lies over it.
  p.drawLine(22, 0, 22, kTextureH);
  if (doubleMargin) p.drawLine(25, 0, 25, kTextureH);
  return tile;
}

QImage link() {
  QImage tile = pixelTile([](int x, int y) {
    return ramp({{0, QColor(18, 22, 26)}, {1, QColor(44, 50, 56)}}, tileFbm(x, y, 3, 2, 3, 281)).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  // Diagonal wires: six each way, meeting in diamonds that tile exactly.
  for (int pass = 0; pass < 2; ++pass) {
    // A wire moves 50 units sideways from top to bottom, so some must start left of the tile to
    // cover it; the second pass mirrors the first.
    for (int i = -6; i < 12; ++i) {
      const double x = i * 20.0;
      wrapDraw(p, [&](QPainter& q) {
        q.setPen(QPen(QColor(30, 30, 30, 160), 2.8, Qt::SolidLine, Qt::RoundCap));
        const QLineF l = pass == 0 ? QLineF(x, 0, x + 50, H) : QLineF(x + 50, 0, x, H);
        // The shadow is wider, translucent and drawn before its wire. As each wire brings its own
        // shadow, later wires also shade those already drawn.
        q.drawLine(l.translated(1, 1));
        q.setPen(QPen(QColor(165, 170, 176), 1.6, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(l);
      });
    }
  }
  return tile;
}

QImage cell() {
  Rng rng(291);
  std::vector<QPointF> pts;
  for (int i = 0; i < 12; ++i) pts.emplace_back(rng.range(0, W), rng.range(0, H));
  QImage tile = pixelTile([&](int x, int y) {
    const auto [d1, d2] = cellDistances(x, y, pts);
    // The wall is full where both distances are equal and gone once they differ by 2.5; a
    // difference of 1 gives 0.6.
    const double wall = std::clamp(1.0 - (d2 - d1) / 2.5, 0.0, 1.0);
    const QColor inside = ramp({{0, QColor(16, 58, 50)}, {1, QColor(10, 36, 34)}}, std::min(1.0, d1 / 18));
    return ramp({{0, inside}, {1, QColor(110, 190, 140)}}, wall).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  // The same points that shaped the cells place the ovals, so each oval sits in its own cell.
  for (const QPointF& c : pts) {
    wrapDraw(p, [&](QPainter& q) {
      q.setPen(QPen(QColor(60, 120, 90), 0.8));
      q.setBrush(QColor(40, 90, 80));
      q.drawEllipse(c, 3.2, 2.6);
    });
  }
  return tile;
}

QImage serge() {
  return pixelTile([](int x, int y) {
    // x + y is constant along a diagonal, so this gives slanted bands two pixels light and two
    // dark. They join at the edges where width and height are multiples of 4.
    const bool twill = ((x + y) % 4) < 2;
    const double n = tileFbm(x, y, 12, 10, 2, 361);
    return shade(QColor(28, 34, 66), (twill ? 1.12 : 0.86) * (0.92 + 0.16 * n));
  });
}

QImage weave() {
  return pixelTile([](int x, int y) {
    const int cx = x / 20, cy = y / 25;
    const bool horizontal = (cx + cy) % 2 == 0;
    // This runs down a horizontal cell and across the other kind, that is, over the strands and
    // not along them. Times three, it cuts each cell into three strands.
    const double along = horizontal ? (y % 25) / 25.0 : (x % 20) / 20.0;
    const double strand = frac(along * 3);
    // Zero at both sides of a strand and 1 in its middle. At y % 25 == 5 in a horizontal cell,
    // strand is 0.6 and roundness about 0.95, for a brightness near 1.03 before the tuck.
    const double roundness = std::sin(strand * std::numbers::pi);
    const double edge = horizontal ? (x % 20) / 20.0 : (y % 25) / 25.0;
    // Darkens both ends of a strand to 0.9, where it seems to pass under its neighbour.
    const double tuck = 0.9 + 0.1 * std::sin(edge * std::numbers::pi);
    const QColor base = horizontal ? QColor(228, 206, 160) : QColor(214, 188, 140);
    return shade(base, (0.78 + 0.26 * roundness) * tuck);
  });
}

QImage skin() {
  return pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 6, 5, 4, 381);
    // A pore is one pixel, the middle of a 3 by 3 block whose lattice value exceeds 0.93, so two
    // pores never touch.
    const double pore = latticeValue(x / 3, y / 3, 382) > 0.93 && x % 3 == 1 && y % 3 == 1 ? 0.9 : 1.0;
    // The small exponent keeps the value high except close to the zeros of the sine, which leaves
    // thin creases: a sine of 0.1 still gives about 0.5. The noise bends the lines.
    const double crease = std::pow(std::abs(std::sin(2 * std::numbers::pi * (x / W * 3 - y / H * 2) + n * 5)), 0.3);
    return shade(ramp({{0, QColor(222, 188, 164)}, {1, QColor(238, 210, 190)}}, n), pore * (0.9 + 0.1 * crease));
  });
}

QImage felt() {
  return pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 6, 5, 3, 391);
    const double fuzz = latticeValue(x, y, 392);
    return shade(QColor(22, 100, 52), 0.9 + 0.12 * n + 0.06 * fuzz);
  });
}

QImage business() {
  return pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 12, 10, 2, 411);
    const bool stripe = x % 8 == 0;
    const double twill = ((x + y) % 3 == 0) ? 0.97 : 1.0;
    return shade(stripe ? QColor(186, 190, 198) : QColor(220, 222, 226), twill * (0.97 + 0.05 * n));
  });
}

QImage matrix() {
  QImage tile =
      pixelTile([](int x, int y) { return shade(QColor(222, 240, 226), 0.97 + 0.04 * tileFbm(x, y, 6, 5, 2, 441)); });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(442);
  static const char* glyphs = "0123456789ABCDEF";
  for (int col = 0; col < 12; ++col) {
    const int head = rng.below(10);
    for (int row = 0; row < 10; ++row) {
      // Counts the rows back up from the head, wrapping from top to bottom; adding 10 keeps the
      // remainder from going negative. With head 2, row 5 gives 7. The head is darkest and the row
      // just below it, at 9, is palest.
      const int age = (head - row + 10) % 10;
      const QColor c = ramp({{0, QColor(10, 120, 40)}, {1, QColor(190, 225, 198)}}, age / 9.0);
      const QString g = QString(QChar(glyphs[rng.below(16)]));
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawPath(centredText(Face::MonoBold, g, col * 10 + 5, row * 10 + 5, 7));
    }
  }
  return tile;
}

QImage curtain() {
  return pixelTile([](int x, int y) {
    // The folds repeat every 20 pixels, and the inner sine sways them once over the tile height so
    // that top and bottom meet.
    const double fold = std::sin(2 * std::numbers::pi * x / 20 + 0.8 * std::sin(2 * std::numbers::pi * y / H));
    const double n = tileFbm(x, y, 6, 5, 2, 451);
    return ramp({{0, QColor(40, 2, 10)}, {0.6, QColor(110, 12, 28)}, {1, QColor(170, 40, 56)}},
                std::clamp(0.5 + 0.5 * fold * (0.9 + 0.2 * n), 0.0, 1.0))
        .rgb();
  });
}

QImage beige() {
  return pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 12, 10, 2, 491);
    const double thread = (x % 2 == 0 ? 0.98 : 1.0) * (y % 2 == 0 ? 0.98 : 1.0);
    return shade(QColor(228, 212, 186), thread * (0.96 + 0.06 * n));
  });
}

QImage blind() {
  return pixelTile([](int x, int y) {
    const int s = y % 10;
    if (s == 9) return qRgb(150, 148, 140);
    // Row 9 has already returned as the gap, so s is 0 to 8 and the slat darkens from 1.0 to 0.84.
    const double light = 1.0 - 0.16 * (s / 8.0);
    const double cord = (x % 40 == 20) ? 0.85 : 1.0;
    return shade(QColor(238, 236, 226), light * cord);
  });
}

QImage pole() {
  return pixelTile([](int x, int y) {
    // Four periods across and three down keep the slanted stripes joined at the edges. The two
    // coloured stripes are each 0.12 of a period wide and start half a period apart.
    const double f = frac(x / W * 4 + y / H * 3);
    if (f < 0.12) return qRgb(200, 40, 48);
    if (f >= 0.5 && f < 0.62) return qRgb(40, 80, 170);
    const double sheen = 0.96 + 0.05 * std::sin(2 * std::numbers::pi * f * 2);
    return shade(QColor(246, 244, 240), sheen);
  });
}

QImage wall() {
  return pixelTile([](int x, int y) {
    const int row = y / 10;
    const int shift = row % 2 ? 15 : 0;
    const int bx = (x + shift) % 30;
    const int by = y % 10;
    if (bx < 2 || by < 2) return shade(QColor(120, 116, 110), 0.9 + 0.15 * latticeValue(x, y, 621));
    // The remainder by 4 gives the two parts of a brick cut by the tile edge one number: in an odd
    // row x 115 gives 130 / 30 = 4, so 0, the same as x 0. Adding row * 4 keeps rows apart.
    const int brick = ((x + shift) / 30) % 4 + row * 4;
    // Looked up by brick number and not by pixel, so the whole brick has one tone.
    const double tone = latticeValue(brick, 0, 622);
    const QColor base = ramp({{0, QColor(92, 32, 24)}, {1, QColor(136, 54, 38)}}, tone);
    return shade(base, 0.9 + 0.15 * tileFbm(x, y, 12, 10, 2, 623));
  });
}

QRgb grainAt(int x, int y, const QColor& light, const QColor& dark, std::uint32_t seed, bool across) {
  const double warp = tileFbm(x, y, across ? 4 : 2, across ? 2 : 4, 3, seed) * 2.0;
  // Rings follow y when the grain runs across and x when it runs upright; the noise bends them by
  // shifting the ring position.
  const double rings = (across ? y / 10.0 : x / 12.0) + warp;
  // Keeps most of a ring light and darkens it late, with a sharp step back at the wrap: 0.5
  // becomes about 0.18 and 0.9 about 0.77.
  const double f = std::pow(frac(rings), 2.5);
  return ramp({{0, light}, {1, dark}}, f).rgb();
}

QImage panel() {
  return pixelTile([](int x, int y) {
    const int px = x % 60, py = y % 50;
    const QColor light(96, 56, 30), dark(58, 30, 14);
    // Uses x and y of the tile, not px and py, so neighbouring panels do not repeat the same
    // grain.
    QRgb c = grainAt(x, y, light, dark, 611, false);
    // The distance to the nearest panel edge picks the part: 0 and 1 are the groove, 2 to 5 the
    // bevel, and from 6 on the flat field.
    const int inset = std::min(std::min(px, 59 - px), std::min(py, 49 - py));
    if (inset < 2) return shade(QColor(c), 0.55);
    if (inset < 6) {
      const bool lit = px < 30 ? (px < py && px < 59 - py ? true : py < 25) : py < 25 && (59 - px) > py;
      return shade(QColor(c), lit ? 1.25 : 0.75);
    }
    return c;
  });
}

QImage bench() {
  return pixelTile([](int x, int y) {
    // Each plank takes 25 rows: 0 to 20 are wood, with a lit top row and a dark bottom row, and 21
    // to 24 are the gap.
    const int s = y % 25;
    if (s >= 21) return shade(QColor(14, 10, 8), 1.0);
    QRgb c = grainAt(x, y, QColor(104, 66, 36), QColor(66, 40, 20), 351, true);
    if (s == 0) return shade(QColor(c), 1.3);
    if (s == 20) return shade(QColor(c), 0.7);
    return c;
  });
}

QImage mahogany() {
  return pixelTile([](int x, int y) {
    const double fine = tileNoise(x, y, 60, 4, 581);
    return shade(QColor(grainAt(x, y, QColor(110, 42, 24), QColor(64, 20, 12), 582, false)), 0.95 + 0.08 * fine);
  });
}

}  // namespace

// Paints the texture anew on each call, from seeds fixed in the code. An index without a case
// gives a null QImage, so the caller can tell that it is not one of these patterns.
QImage patternTexture(int index) {
  switch (index) {
    case 16: return bluePoles();
    case 17: return electric();
    case 18: return japan();
    case 24: return psycho();
    case 25: return vert();
    case 27: return ruled(QColor(250, 250, 246), QColor(150, 180, 225), QColor(225, 80, 80), false, 271);
    case 28: return link();
    case 29: return cell();
    case 30: return ruled(QColor(250, 238, 150), QColor(110, 150, 200), QColor(210, 60, 60), true, 301);
    case 35: return bench();
    case 36: return serge();
    case 37: return weave();
    case 38: return skin();
    case 39: return felt();
    case 41: return business();
    case 44: return matrix();
    case 45: return curtain();
    case 49: return beige();
    case 51: return blind();
    case 53: return pole();
    case 58: return mahogany();
    case 61: return panel();
    case 62: return wall();
    default: return {};
  }
}

}  // namespace artgen
