// Repeated little pictures: hearts, bats, anchors, reindeer and the like.
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "paint_kit.h"
#include "texture_kit.h"
#include "textures.h"

namespace artgen {
namespace {

constexpr double W = kTextureW;
constexpr double H = kTextureH;

// Outline centred on the origin, so callers place it with a translation. The curves are written in
// hundredths of the size and run from the notch round the left side to the bottom tip and back up
// the right: size 12 gives a heart 12 wide and about 11.5 high.
QPainterPath heart(double size) {
  QPainterPath p;
  const double s = size / 100.0;
  p.moveTo(0, -24 * s);
  p.cubicTo(0, -40 * s, -12 * s, -48 * s, -26 * s, -48 * s);
  p.cubicTo(-42 * s, -48 * s, -50 * s, -34 * s, -50 * s, -19 * s);
  p.cubicTo(-50 * s, 6 * s, -22 * s, 22 * s, 0, 48 * s);
  p.cubicTo(22 * s, 22 * s, 50 * s, 6 * s, 50 * s, -19 * s);
  p.cubicTo(50 * s, -34 * s, 42 * s, -48 * s, 26 * s, -48 * s);
  p.cubicTo(12 * s, -48 * s, 0, -40 * s, 0, -24 * s);
  p.closeSubpath();
  return p;
}

// Places `count` copies of `draw` at random spots, each wrapped round the tile.
template <typename Draw>
void sprinkle(QPainter& p, int count, std::uint64_t seed, Draw draw) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const QPointF at(rng.range(0, W), rng.range(0, H));
    // The random values are taken here, outside wrapDraw, so that its nine runs paint the same
    // shape. Taking them inside would give each copy its own look and break the match at the
    // edges. Adding or removing a draw also changes all later copies.
    const double size = rng.next(), angle = rng.range(-30, 30), pick = rng.next();
    wrapDraw(p, [&](QPainter& q) {
      q.save();
      q.translate(at);
      q.rotate(angle);
      draw(q, size, pick);
      q.restore();
    });
  }
}

QImage love() {
  QImage tile = pixelTile([](int x, int y) {
    return ramp({{0, QColor(248, 210, 222)}, {1, QColor(253, 230, 236)}}, tileFbm(x, y, 3, 3, 3, 31)).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  sprinkle(p, 26, 32, [](QPainter& q, double size, double pick) {
    q.setPen(Qt::NoPen);
    // With pick spread evenly from 0 to 1, about six hearts in ten are the darker red. The size
    // below then runs from 7 to 16 pixels.
    q.setBrush(pick < 0.6 ? QColor(220, 40, 70) : QColor(240, 110, 140));
    q.drawPath(heart(7 + 9 * size));
  });
  return tile;
}

QImage loveOutlines() {
  QImage tile =
      pixelTile([](int x, int y) { return shade(QColor(238, 224, 242), 0.97 + 0.04 * tileFbm(x, y, 6, 5, 2, 521)); });
  QPainter p(&tile);
  setupPainter(p);
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 6; ++col) {
      // Six columns of 20 fill the 120 pixels across and five rows of 20 the 100 down. The last
      // heart of an odd row sits at x = 100 + 10 + 10 = 120, right on the edge, and wrapDraw
      // supplies its other half at x = 0.
      const QPointF at(col * 20 + (row % 2 ? 10 : 0) + 10, row * 20 + 10);
      wrapDraw(p, [&](QPainter& q) {
        q.save();
        q.translate(at);
        q.rotate(row % 2 ? 15 : -15);
        q.setPen(QPen(QColor(200, 80, 130), 1.3));
        q.setBrush(Qt::NoBrush);
        q.drawPath(heart(12));
        q.restore();
      });
    }
  }
  return tile;
}

QImage bat() {
  QImage tile = pixelTile([](int x, int y) {
    return ramp({{0, QColor(30, 14, 52)}, {1, QColor(92, 52, 128)}}, tileFbm(x, y, 3, 2, 4, 91)).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  sprinkle(p, 7, 92, [](QPainter& q, double size, double) {
    const double s = 1.2 + 0.5 * size;
    // The scale comes on top of the shift and turn made by sprinkle, whose restore also undoes it.
    // The outline is 30 units wide, so factors from 1.2 to 1.7 give wings of 36 to 51 pixels.
    q.scale(s, s);
    QPainterPath b;
    // The outline starts between the ears, follows the right wing to the tail at (0, 4), then
    // repeats the same points with x negated, so a change on one side needs its twin on the other.
    b.moveTo(0, -3);
    b.lineTo(2, -6);
    b.lineTo(2.5, -2.5);
    b.cubicTo(6, -5, 11, -6, 15, -3);
    b.quadTo(13, 0, 14, 3);
    b.quadTo(11, 1, 9, 3);
    b.quadTo(7, 1, 5, 3);
    b.quadTo(3, 1, 0, 4);
    b.quadTo(-3, 1, -5, 3);
    b.quadTo(-7, 1, -9, 3);
    b.quadTo(-11, 1, -14, 3);
    b.quadTo(-13, 0, -15, -3);
    b.cubicTo(-11, -6, -6, -5, -2.5, -2.5);
    b.lineTo(-2, -6);
    b.closeSubpath();
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(8, 4, 12));
    q.drawPath(b);
    q.setBrush(QColor(250, 220, 80));
    q.drawEllipse(QPointF(-0.9, -2.6), 0.45, 0.45);
    q.drawEllipse(QPointF(0.9, -2.6), 0.45, 0.45);
  });
  return tile;
}

QImage hope() {
  QImage tile = pixelTile([](int x, int y) {
    return ramp({{0, QColor(10, 20, 52)}, {1, QColor(24, 40, 84)}}, tileFbm(x, y, 3, 2, 3, 221)).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Three columns of 40 fill the width and three rows of 33.3 the height, to within a tenth of
      // a pixel. The centres lie at y = 16, 49.3 and 82.6, with the middle row moved half a
      // column.
      const QPointF at(col * 40 + (row % 2 ? 20 : 0) + 20, row * 33.3 + 16);
      wrapDraw(p, [&](QPainter& q) {
        q.save();
        q.translate(at);
        q.setPen(QPen(QColor(226, 184, 80), 1.4, Qt::SolidLine, Qt::RoundCap));
        q.setBrush(Qt::NoBrush);
        q.drawEllipse(QPointF(0, -9), 2, 2);
        q.drawLine(QPointF(0, -7), QPointF(0, 8));
        q.drawLine(QPointF(-4, -4), QPointF(4, -4));
        QPainterPath arc;
        arc.moveTo(-7, 3);
        arc.quadTo(-6, 9, 0, 9);
        arc.quadTo(6, 9, 7, 3);
        q.drawPath(arc);
        q.drawLine(QPointF(-7, 3), QPointF(-8.5, 5));
        q.drawLine(QPointF(7, 3), QPointF(8.5, 5));
        q.restore();
      });
    }
  }
  Rng rng(222);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 30; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    // The brush is set once per dot, before wrapDraw, whose save and restore leave it in force for
    // all nine copies; a dot cut by an edge thus has one opacity on both sides.
    p.setBrush(QColor(250, 235, 190, int(rng.range(80, 200))));
    wrapDraw(p, [&](QPainter& q) { q.drawEllipse(c, 0.6, 0.6); });
  }
  return tile;
}

// A knitted reindeer jumper: 30 x 25 stitches of 4 x 4 pixels.
QImage raindeer() {
  // Eleven rows of 14 stitches, matching stitch rows 7 to 17 in stitchOn. Adding a row here means
  // widening that range too, and the other way round.
  static const char* deer[] = {
      "..X.X.........", "...XX.........", "X.XX..........", ".XXX..........", "..XX..........", "..XXXXXXXXXX..",
      "...XXXXXXXXXX.", "...XXXXXXXXX..", "...X.X...X.X..", "...X.X...X.X..", "...X.X...X.X..",
  };
  auto stitchOn = [&](int sx, int sy) {
    // Alternate stitches close up at the edge because 30 stitches is an even number: stitch 29 is
    // off and stitch 0 of the next tile is on.
    if (sy == 1 || sy == 23) return sx % 2 == 0;
    if (sy == 3 || sy == 21) return (sx + sy) % 4 == 0;
    if (sy >= 7 && sy <= 17) {
      const int row = sy - 7;
      // The animal repeats every 15 stitches, twice across the tile. Column 14 has no character in
      // the picture and stays background, which leaves a gap of one stitch between neighbours.
      const int col = sx % 15;
      return col < 14 && deer[row][col] == 'X';
    }
    return false;
  };
  return pixelTile([&](int x, int y) {
    const int sx = x / 4, sy = y / 4;
    const bool on = stitchOn(sx, sy);
    const int lx = x % 4, ly = y % 4;
    // Each stitch is a little V: darker at its middle and lower edge.
    double v = 1.0;
    // This assignment has to come before the two multiplications, which add to it. In the lower
    // middle of a stitch (lx = 1, ly = 3) the factor is 0.7 * 0.85 = 0.595, so the light wool's
    // red of 236 drops to 140.
    if (ly == 3) v = 0.7;
    if ((lx == 1 || lx == 2) && ly >= 2) v *= 0.85;
    if (lx == 0 || lx == 3) v *= 0.92;
    const QColor base = on ? QColor(236, 230, 214) : QColor(118, 16, 26);
    return shade(base, v);
  });
}

QImage worm() {
  QImage tile = pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 6, 5, 4, 311);
    // Grit takes a separate value per pixel while the fBm varies smoothly over several, so
    // together they give coarse patches with fine grain. The factor runs from 0.85 up to about
    // 1.1.
    const double grit = latticeValue(x, y, 312);
    return shade(ramp({{0, QColor(34, 22, 14)}, {1, QColor(72, 50, 32)}}, n), 0.85 + 0.25 * grit);
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(313);
  for (int i = 0; i < 6; ++i) {
    QPainterPath body;
    QPointF pt(rng.range(0, W), rng.range(0, H));
    body.moveTo(pt);
    double a = rng.range(0, 2 * std::numbers::pi);
    for (int k = 0; k < 4; ++k) {
      // The heading changes a little at a time, at most 1.2 radians per step, so the body bends
      // without kinking back. Eight steps of 7 pixels reach at most 56 from the start, less than
      // one tile, which is why copies from the direct neighbours are enough.
      a += rng.range(-1.2, 1.2);
      const QPointF c = pt + QPointF(std::cos(a), std::sin(a)) * 7;
      a += rng.range(-1.2, 1.2);
      pt = c + QPointF(std::cos(a), std::sin(a)) * 7;
      body.quadTo(c, pt);
    }
    wrapDraw(p, [&](QPainter& q) {
      q.setBrush(Qt::NoBrush);
      // Three strokes over the same path, widest first: 4.2 under 3.0 leaves 0.6 of dark outline
      // on either side, and the thin last one, moved up and left, is the highlight. Another order
      // would bury the narrower strokes.
      q.setPen(QPen(QColor(110, 50, 50), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      q.drawPath(body);
      q.setPen(QPen(QColor(196, 118, 116), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      q.drawPath(body);
      q.setPen(QPen(QColor(230, 170, 165), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      q.drawPath(body.translated(-0.6, -0.6));
    });
  }
  return tile;
}

QImage tart() {
  QImage tile = pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 6, 5, 3, 321);
    return ramp({{0, QColor(60, 4, 12)}, {1, QColor(120, 14, 30)}}, n).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  // A woven lattice of pastry strips.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 4; ++i) {
      // Strips start at 7, 37, 67 and 97. The horizontal pass scales these by H / W, so 7 becomes
      // 5.83 and the spacing of 30 becomes 25, and four strips fit the shorter side as well.
      const double off = i * 30 + 7;
      wrapDraw(p, [&](QPainter& q) {
        QLinearGradient g(0, 0, 6, 0);
        q.setPen(QPen(QColor(90, 50, 20), 0.8));
        QColor crust(168, 108, 54);
        q.setBrush(crust);
        if (pass == 0) {
          q.drawRect(QRectF(off, -2, 6, H + 4));
        } else {
          // Horizontal strips are painted in the second pass and so cover the vertical ones at all
          // crossings; the loop after this one brings half of them back to the front.
          q.drawRect(QRectF(-2, off * H / W, W + 4, 6));
        }
        (void)g;
      });
    }
  }
  // Each crossing shows the vertical strip on top every other time.
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      // Skipping odd sums leaves 8 of the 16 crossings in a chequered order. Four strips each way
      // keep that alternation going across the tile's edges.
      if ((i + j) % 2) continue;
      p.setPen(QPen(QColor(90, 50, 20), 0.8));
      p.setBrush(QColor(176, 116, 60));
      // The patch is 7 high and starts half a pixel early, to cover the 6-pixel strip with a
      // margin. The patches end at x = 103 and y = 87.33, inside the tile, so they need no
      // wrapDraw.
      p.drawRect(QRectF(i * 30 + 7, j * 30 * H / W + 7 * H / W - 0.5, 6, 7));
    }
  }
  return tile;
}

QImage shadow() {
  return pixelTile([](int x, int y) {
    const double a = tileFbm(x, y, 2, 2, 4, 331, 0.6);
    const double b = tileFbm(x, y, 3, 2, 3, 332);
    // Noise up to 0.48 counts as open ground and from 0.73 as full shadow. For a = 0.6 the blob is
    // 0.48; with b = 0.5 the position on the ramp is 0.384 + 0.1 = 0.484. The weights 0.8 and 0.2
    // add up to 1, which keeps it within the stops.
    const double blob = std::clamp((a - 0.48) * 4, 0.0, 1.0);
    return ramp({{0, QColor(70, 70, 78)}, {1, QColor(24, 24, 30)}}, blob * 0.8 + b * 0.2).rgb();
  });
}

// Walks ten corners in steps of 36 degrees, alternating between r and 0.4 r. It starts at -90
// degrees, which points up because y grows downwards. The star is centred on the origin, so
// callers translate it.
QPainterPath star(double r) {
  QPainterPath s;
  for (int i = 0; i < 10; ++i) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double rr = i % 2 ? r * 0.4 : r;
    const QPointF pt(rr * std::cos(a), rr * std::sin(a));
    // Without this moveTo the path would begin at the origin and gain a line from the centre to
    // the first corner.
    if (i == 0) {
      s.moveTo(pt);
    } else {
      s.lineTo(pt);
    }
  }
  s.closeSubpath();
  return s;
}

QImage usa() {
  QImage tile = pixelTile([](int x, int y) {
    // The pattern repeats every 50 pixels, twice down the tile, with stripes at y = 40 to 45 and
    // 90 to 95. A period that does not divide 100 would break at the seam.
    const bool stripe = (y % 50) >= 40 && (y % 50) < 46;
    const QColor base = stripe ? QColor(150, 20, 36) : QColor(22, 34, 92);
    return shade(base, 0.93 + 0.1 * tileFbm(x, y, 12, 10, 2, 341));
  });
  QPainter p(&tile);
  setupPainter(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 245, 250));
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 6; ++col) {
      // Rows go in pairs, one pair per blue band: y = 10 and 28, then 60 and 78. With a radius of
      // 4.2 the second row ends at 32.2, clear of the stripe at 40.
      const QPointF at(col * 20 + (row % 2 ? 10 : 0) + 5, (row / 2) * 50 + (row % 2) * 18 + 10);
      wrapDraw(p, [&](QPainter& q) { q.drawPath(star(4.2).translated(at)); });
    }
  }
  return tile;
}

QImage ghost() {
  QImage tile = pixelTile([](int x, int y) {
    return ramp({{0, QColor(214, 212, 228)}, {1, QColor(236, 234, 244)}}, tileFbm(x, y, 3, 2, 4, 501)).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  for (int i = 0; i < 4; ++i) {
    // Gives (15, 25), (45, 75), (75, 25) and (105, 75), a zigzag that carries on into the next
    // tile because four steps of 30 make the full width.
    const QPointF at(15 + i * 30, 25 + (i % 2) * 50);
    wrapDraw(p, [&](QPainter& q) {
      q.save();
      q.translate(at);
      q.rotate(i % 2 ? 10 : -8);
      QPainterPath g;
      g.moveTo(-9, 12);
      g.lineTo(-9, -2);
      g.cubicTo(-9, -16, 9, -16, 9, -2);
      g.lineTo(9, 12);
      // The hem runs back from right to left in six scallops of 3 units, which add up to the
      // body's width of 18. Changing the width means changing their number or step.
      g.quadTo(7.5, 9, 6, 12);
      g.quadTo(4.5, 9, 3, 12);
      g.quadTo(1.5, 9, 0, 12);
      g.quadTo(-1.5, 9, -3, 12);
      g.quadTo(-4.5, 9, -6, 12);
      g.quadTo(-7.5, 9, -9, 12);
      q.setPen(QPen(QColor(170, 166, 196), 0.9));
      q.setBrush(QColor(252, 252, 255));
      q.drawPath(g);
      q.setPen(Qt::NoPen);
      q.setBrush(QColor(60, 56, 80));
      q.drawEllipse(QPointF(-3.2, -3), 1.4, 2.0);
      q.drawEllipse(QPointF(3.2, -3), 1.4, 2.0);
      q.drawEllipse(QPointF(0, 3), 1.6, 2.2);
      q.restore();
    });
  }
  return tile;
}

QImage christmas() {
  QImage tile = pixelTile([](int x, int y) {
    return ramp({{0, QColor(8, 44, 20)}, {1, QColor(22, 70, 34)}}, tileFbm(x, y, 3, 3, 3, 541)).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  sprinkle(p, 10, 542, [](QPainter& q, double size, double pick) {
    const double s = 0.8 + 0.4 * size;
    q.scale(s, s);
    // One leaf is described for the right side, and multiplying x by side mirrors it for the left.
    // Both start at the origin, where the berries painted afterwards hide the join.
    for (int side = -1; side <= 1; side += 2) {
      QPainterPath leaf;
      leaf.moveTo(0, 0);
      leaf.lineTo(side * 3, -3);
      leaf.lineTo(side * 5, -2);
      leaf.lineTo(side * 7, -5);
      leaf.lineTo(side * 9, -4);
      leaf.lineTo(side * 12, -7);
      leaf.lineTo(side * 11, -3);
      leaf.lineTo(side * 8, 0);
      leaf.lineTo(side * 4, 1);
      leaf.closeSubpath();
      q.setPen(QPen(QColor(110, 170, 90), 0.6));
      q.setBrush(QColor(30, 110, 50));
      q.drawPath(leaf);
    }
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(210, 20, 30));
    q.drawEllipse(QPointF(-1.6, 1.5), 1.8, 1.8);
    q.drawEllipse(QPointF(1.6, 1.5), 1.8, 1.8);
    q.drawEllipse(QPointF(0, -1), 1.8, 1.8);
    // For pick spread evenly from 0 to 1, about half the sprigs get a star. It is placed in the
    // sprig's own coordinates, so it turns and scales with the leaves.
    if (pick > 0.5) {
      q.setBrush(QColor(240, 200, 70));
      q.drawPath(star(3).translated(8, 8));
    }
  });
  return tile;
}

QImage eye() {
  QImage tile =
      pixelTile([](int x, int y) { return shade(QColor(236, 234, 228), 0.97 + 0.04 * tileFbm(x, y, 6, 5, 2, 551)); });
  QPainter p(&tile);
  setupPainter(p);
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 3; ++col) {
      const QPointF at(col * 40 + (row % 2 ? 20 : 0) + 20, row * 25 + 12.5);
      wrapDraw(p, [&](QPainter& q) {
        q.save();
        q.translate(at);
        QPainterPath lid;
        lid.moveTo(-11, 0);
        lid.quadTo(0, -10, 11, 0);
        lid.quadTo(0, 10, -11, 0);
        q.setPen(QPen(QColor(40, 40, 50), 1.1));
        q.setBrush(Qt::white);
        q.drawPath(lid);
        // The inner save and restore limit the clip to the iris, pupil and glint. Lashes reach
        // outside the lid and would be cut off if the clip were still set when they are drawn.
        q.save();
        q.setClipPath(lid);
        q.setPen(Qt::NoPen);
        q.setBrush(row % 2 ? QColor(70, 130, 60) : QColor(50, 110, 190));
        q.drawEllipse(QPointF(0, 0), 4.6, 4.6);
        q.setBrush(QColor(15, 15, 20));
        q.drawEllipse(QPointF(0, 0), 2.0, 2.0);
        q.setBrush(Qt::white);
        q.drawEllipse(QPointF(-1.4, -1.4), 0.9, 0.9);
        q.restore();
        q.setPen(QPen(QColor(40, 40, 50), 0.8, Qt::SolidLine, Qt::RoundCap));
        for (int k = -2; k <= 2; ++k) {
          // The bases follow the upper lid, which peaks at y = -5: the middle lash starts at (0,
          // -4.6) and the outer ones at (7, -2.8) and (-7, -2.8). The x offset k * 0.8 fans the
          // tips outwards.
          const QPointF base(k * 3.5, -4.6 + std::abs(k) * 0.9);
          q.drawLine(base, base + QPointF(k * 0.8, -2.6));
        }
        q.restore();
      });
    }
  }
  return tile;
}

QImage oz() {
  QImage tile = pixelTile([](int x, int y) {
    const int row = y / 10;
    const int shift = row % 2 ? 10 : 0;
    const int bx = (x + shift) % 20, by = y % 10;
    if (bx == 0 || by == 0) return qRgb(8, 40, 22);
    // The remainder by 6 gives the two halves of a brick cut by the edge one number and so one
    // tone. In row 1, x = 115 gives 125 / 20 = 6, hence 0, and x = 5 gives 15 / 20 = 0 too; row *
    // 6 then keeps the rows apart.
    const int brick = ((x + shift) / 20) % 6 + row * 6;
    const double tone = latticeValue(brick, 1, 561);
    const QColor base = ramp({{0, QColor(14, 70, 38)}, {1, QColor(30, 118, 66)}}, tone);
    // Lightens the top of a brick and darkens it slightly towards the right. Just under the joint,
    // at by = 1, the first part adds 0.162; at by = 9 it adds 0.018.
    const double sheen = 1.0 + 0.18 * (1 - by / 10.0) - 0.1 * (bx / 20.0);
    return shade(base, sheen);
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(562);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 14; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    wrapDraw(p, [&](QPainter& q) {
      q.setBrush(QColor(200, 255, 210, 200));
      q.drawPath(star(1.8).translated(c));
    });
  }
  return tile;
}

QImage pinyin() {
  QImage tile = pixelTile([](int x, int y) {
    const double fibre = tileFbm(x, y, 12, 10, 3, 571);
    return shade(QColor(246, 238, 218), 0.95 + 0.06 * fibre);
  });
  QPainter p(&tile);
  setupPainter(p);
  static const char16_t* words[] = {u"m\u0101", u"n\u01D0 h\u01CEo", u"xi\u00E8", u"p\u00EDng", u"zh\u014Dng",
                                    u"l\u01DC", u"sh\u016B",         u"w\u01D2",  u"ch\u00E1",  u"g\u0113"};
  Rng rng(572);
  int k = 0;
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 3; ++col, ++k) {
      // Fifteen places share ten words, so k runs on across the rows and the first five words come
      // round again. fromUtf16 is given no length and relies on the terminating zero of each
      // literal.
      const QString word = QString::fromUtf16(words[k % 10]);
      const QPointF at(col * 40 + (row % 2 ? 20 : 0) + 4, row * 20 + 14);
      // The text outline is made once, already in place, and the nine wrapped copies reuse it
      // along with the ink chosen below.
      const QPainterPath text = textPath(Face::Serif, word, 11).translated(at);
      const QColor ink = rng.next() < 0.5 ? QColor(150, 40, 36) : QColor(80, 76, 70);
      wrapDraw(p, [&](QPainter& q) {
        q.setPen(Qt::NoPen);
        q.setBrush(ink);
        q.drawPath(text);
      });
    }
  }
  return tile;
}

QImage spinningTops() {
  QImage tile = pixelTile([](int x, int y) {
    return ramp({{0, QColor(10, 14, 40)}, {1, QColor(24, 30, 70)}}, tileFbm(x, y, 3, 2, 3, 591)).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  const QColor rings[4] = {QColor(230, 60, 60), QColor(250, 200, 50), QColor(60, 160, 230), QColor(240, 240, 240)};
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 3; ++col) {
      const QPointF at(col * 40 + (row % 2 ? 20 : 0) + 20, row * 50 + 25);
      // The six tops start at ring colours 0, 1, 2, 3, 0 and 1, so neighbours in a row differ in
      // their outer ring.
      const int first = (row * 3 + col) % 4;
      wrapDraw(p, [&](QPainter& q) {
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(0, 0, 0, 90));
        q.drawEllipse(at + QPointF(1.5, 1.5), 9, 9);
        for (int k = 0; k < 4; ++k) {
          q.setBrush(rings[(first + k) % 4]);
          // Discs shrink from radius 9 to 6.8, 4.6 and 2.4, largest first, so each leaves a ring
          // of 2.2 of the one beneath it visible.
          q.drawEllipse(at, 9 - k * 2.2, 9 - k * 2.2);
        }
        q.setPen(QPen(QColor(20, 20, 30, 150), 0.8));
        for (int s = 0; s < 6; ++s) {
          const double a = s * std::numbers::pi / 3;
          QPainterPath swirl;
          swirl.moveTo(at);
          // The end point lies 0.9 radians further round than the control point, which bends the
          // arm; with equal angles it would be a straight spoke.
          swirl.quadTo(at + QPointF(std::cos(a) * 5, std::sin(a) * 5),
                       at + QPointF(std::cos(a + 0.9) * 9, std::sin(a + 0.9) * 9));
          q.setBrush(Qt::NoBrush);
          q.drawPath(swirl);
        }
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(40, 30, 20));
        q.drawEllipse(at, 1.4, 1.4);
      });
    }
  }
  return tile;
}

}  // namespace

// The numbers are positions in the list of textureName, so a reordering there has to be repeated
// here. A null image for other numbers is what makes renderTexture go on to its fallback. The tile
// is painted anew on each call.
QImage motifTexture(int index) {
  switch (index) {
    case 3: return love();
    case 9: return bat();
    case 22: return hope();
    case 26: return raindeer();
    case 31: return worm();
    case 32: return tart();
    case 33: return shadow();
    case 34: return usa();
    case 50: return ghost();
    case 52: return loveOutlines();
    case 54: return christmas();
    case 55: return eye();
    case 56: return oz();
    case 57: return pinyin();
    case 59: return spinningTops();
    default: return {};
  }
}

}  // namespace artgen
