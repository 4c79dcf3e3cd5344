// Landscapes, skies and materials found outdoors.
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

constexpr double W = kTextureW;
constexpr double H = kTextureH;

QImage paper() {
  return pixelTile([](int x, int y) {
    const double fibre = tileFbm(x, y, 12, 15, 3, 11);
    // Only lattice values above 0.996 darken a pixel. If the values are evenly spread, that makes
    // about 48 specks among the tile's 12000 pixels.
    const double speck = latticeValue(x, y, 12) > 0.996 ? 0.9 : 1.0;
    return shade(QColor(247, 243, 232), (0.95 + 0.06 * fibre) * speck);
  });
}

QImage storm() {
  QImage tile = pixelTile([](int x, int y) {
    const double c = tileFbm(x, y, 3, 2, 5, 21, 0.55);
    // Summed octaves tend to gather around the middle of their range, so the stops sit at 0.25,
    // 0.5 and 0.75 to use the full contrast. Values beyond the outer stops keep the end colours.
    return ramp({{0.25, QColor(120, 130, 148)}, {0.5, QColor(185, 192, 204)}, {0.75, QColor(232, 235, 241)}}, c).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(22);
  p.setPen(QPen(QColor(250, 252, 255, 110), 1.0));
  for (int i = 0; i < 28; ++i) {
    // Position and length are fixed before wrapDraw runs its callback nine times. A streak that
    // leaves at the bottom therefore comes in at the top with the same slope, 0.35 to the left for
    // each pixel down.
    const double x = rng.range(0, W), y = rng.range(0, H), len = rng.range(8, 18);
    wrapDraw(p, [&](QPainter& q) { q.drawLine(QPointF(x, y), QPointF(x - len * 0.35, y + len)); });
  }
  return tile;
}

QImage pond() {
  QImage tile = pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 4, 3, 4, 41);
    return ramp({{0, QColor(150, 200, 198)}, {1, QColor(205, 235, 232)}}, n).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(42);
  for (int i = 0; i < 5; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    // Rings grow from 5 x 3 to 20 x 12 and alternate between light for odd k and dark for even k,
    // like crests and troughs. They are drawn before the lily pads so that the pads lie over them.
    for (int k = 1; k <= 4; ++k) {
      p.setPen(QPen(k % 2 ? QColor(235, 250, 250, 160) : QColor(110, 160, 165, 110), 1.0));
      p.setBrush(Qt::NoBrush);
      wrapDraw(p, [&](QPainter& q) { q.drawEllipse(c, k * 5.0, k * 3.0); });
    }
  }
  for (int i = 0; i < 4; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    const double r = rng.range(6, 10), a = rng.range(0, 360);
    QPainterPath pad;
    pad.moveTo(c);
    // From the centre the path runs to the rim, sweeps 320 of 360 degrees and closes back, which
    // leaves a notch of 40 degrees turned by a. The box is 0.8 as high as it is wide, for a
    // slanting view.
    pad.arcTo(QRectF(c.x() - r, c.y() - r * 0.8, 2 * r, 1.6 * r), a + 20, 320);
    pad.closeSubpath();
    p.setPen(QPen(QColor(50, 110, 50), 0.8));
    p.setBrush(QColor(95, 160, 80));
    wrapDraw(p, [&](QPainter& q) { q.drawPath(pad); });
  }
  return tile;
}

QImage grass() {
  QImage tile = pixelTile([](int x, int y) {
    return ramp({{0, QColor(150, 195, 95)}, {1, QColor(190, 225, 130)}}, tileFbm(x, y, 4, 3, 3, 51)).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(52);
  for (int i = 0; i < 260; ++i) {
    const double x = rng.range(0, W), y = rng.range(0, H), len = rng.range(7, 15);
    const double lean = rng.range(-4, 4);
    const QColor c =
        ramp({{0, QColor(90, 150, 50)}, {0.5, QColor(150, 200, 80)}, {1, QColor(210, 240, 150)}}, rng.next());
    QPainterPath blade;
    // The blade is 2 pixels wide at its foot and narrows to a point at (x + lean, y - len). Both
    // edges are curves with control points around mid-height, which makes it bow towards the tip.
    blade.moveTo(x - 1, y);
    blade.quadTo(x + lean * 0.3, y - len * 0.6, x + lean, y - len);
    blade.quadTo(x + lean * 0.3 + 0.6, y - len * 0.5, x + 1, y);
    blade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Each blade is painted nine times, 2340 paths in all. Later blades cover earlier ones, so the
    // order of the random draws also decides which are in front.
    wrapDraw(p, [&](QPainter& q) { q.drawPath(blade); });
  }
  return tile;
}

QImage blizzard() {
  QImage tile = pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 3, 4, 4, 61);
    return ramp({{0, QColor(200, 212, 228)}, {1, QColor(242, 246, 252)}}, n).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(62);
  for (int i = 0; i < 90; ++i) {
    const double x = rng.range(0, W), y = rng.range(0, H), len = rng.range(3, 12);
    // Opacity and thickness are drawn once per flake and held in the pen, so the wrapped copies
    // agree with the original where a streak crosses an edge.
    p.setPen(QPen(QColor(255, 255, 255, int(rng.range(120, 230))), rng.range(0.8, 2.0), Qt::SolidLine, Qt::RoundCap));
    wrapDraw(p, [&](QPainter& q) { q.drawLine(QPointF(x, y), QPointF(x + len, y + len * 0.35)); });
  }
  return tile;
}

QImage pebbles() {
  QImage tile =
      pixelTile([](int x, int y) { return shade(QColor(226, 214, 192), 0.92 + 0.1 * tileFbm(x, y, 12, 10, 2, 71)); });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(72);
  for (int i = 0; i < 46; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    // The height is taken as a share of the width, so stones are always wider than high before
    // they are turned: rx = 8 gives ry between 4.4 and 6.8.
    const double rx = rng.range(4, 9), ry = rx * rng.range(0.55, 0.85), a = rng.range(0, 180);
    const QColor base =
        ramp({{0, QColor(170, 160, 150)}, {0.5, QColor(205, 195, 180)}, {1, QColor(235, 228, 215)}}, rng.next());
    wrapDraw(p, [&](QPainter& q) {
      q.save();
      q.translate(c);
      q.rotate(a);
      q.setPen(Qt::NoPen);
      q.setBrush(QColor(120, 110, 95, 90));
      q.drawEllipse(QPointF(1.2, 1.4), rx, ry);
      // The gradient's centre lies up and to the left of the stone's middle, giving a lit side.
      // Its coordinates are local, so it has to be set after the translation and turns with the
      // stone. Beyond the radius of 1.3 rx the darker end colour continues.
      QRadialGradient g(QPointF(-rx * 0.3, -ry * 0.4), rx * 1.3);
      g.setColorAt(0, base.lighter(118));
      g.setColorAt(1, base.darker(112));
      q.setBrush(g);
      q.drawEllipse(QPointF(0, 0), rx, ry);
      q.restore();
    });
  }
  return tile;
}

// Paints onto a finished background. The painter belongs to this function and ends with it, so the
// caller gets back an image that is no longer being painted on.
void stars(QImage& tile, int count, std::uint64_t seed) {
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    // Of evenly spread draws, 85 in 100 give a small star of radius 0.4 to 0.8. The rest are
    // larger, and those above 1.0 get a faint halo 2.5 times as wide: 1.2 becomes 3.
    const double r = rng.next() < 0.85 ? rng.range(0.4, 0.8) : rng.range(1.0, 1.6);
    const int a = int(rng.range(120, 255));
    wrapDraw(p, [&](QPainter& q) {
      q.setBrush(QColor(255, 250, 235, a));
      q.drawEllipse(c, r, r);
      if (r > 1.0) {
        q.setBrush(QColor(200, 220, 255, 50));
        q.drawEllipse(c, r * 2.5, r * 2.5);
      }
    });
  }
}

QImage night() {
  QImage tile = pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 3, 2, 4, 81);
    return ramp({{0, QColor(6, 10, 34)}, {1, QColor(22, 34, 74)}}, n).rgb();
  });
  stars(tile, 70, 82);
  return tile;
}

QImage space() {
  QImage tile = pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 3, 3, 5, 101, 0.6);
    const double m = tileFbm(x, y, 2, 2, 4, 102);
    // Noise below 0.45 must be cut to zero before squaring, or dark areas would glow as well. For
    // n = 0.75 the glow is (0.3 * 1.8) squared, about 0.29; m then shares it between red and blue,
    // and at m = 0.5 the pixel is (20, 13, 28).
    const double glow = std::pow(std::max(0.0, n - 0.45) * 1.8, 2.0);
    return qRgb(int(std::min(255.0, 4 + 110 * glow * m)), int(std::min(255.0, 2 + 40 * glow)),
                int(std::min(255.0, 10 + 130 * glow * (1 - m))));
  });
  stars(tile, 90, 103);
  return tile;
}

QImage sky() {
  return pixelTile([](int x, int y) {
    const double c = tileFbm(x, y, 3, 2, 5, 111, 0.55);
    // Below 0.45 the sky stays clear, and from about 0.78 the cloud is solid. The slope of 3 makes
    // soft borders between them: c = 0.6 gives 0.45.
    const double cloud = std::clamp((c - 0.45) * 3.0, 0.0, 1.0);
    return ramp({{0, QColor(120, 176, 232)}, {1, QColor(250, 252, 255)}}, cloud).rgb();
  });
}

QImage wood() {
  return pixelTile([](int x, int y) {
    const double warp = tileFbm(x, y, 2, 4, 3, 121) * 2.2;
    // x / 20 rises by exactly 6 over the tile, and the warp is periodic, so the fractional part
    // below meets itself at the edge. A divisor that does not go into 120 would leave a visible
    // seam.
    const double rings = x / 20.0 + warp;
    double f = rings - std::floor(rings);
    // Cubing keeps most of a ring pale and darkens it only near its end, after which it jumps back
    // to pale: 0.5 becomes 0.125, while 0.9 becomes 0.73.
    f = std::pow(f, 3.0);
    // Cells 2 pixels wide and 25 high stretch the noise into fine streaks along the grain.
    const double fine = tileNoise(x, y, 60, 4, 122);
    const QColor c = ramp({{0, QColor(232, 198, 152)}, {1, QColor(184, 132, 82)}}, f);
    return shade(c, 0.96 + 0.07 * fine);
  });
}

QImage marble() {
  return pixelTile([](int x, int y) {
    const double turb = tileFbm(x, y, 3, 3, 5, 131, 0.55);
    // The sine completes two turns across the tile and one down it, whole numbers that let the
    // veins join up at the edges. The turbulence shifts the phase by up to 7 radians and makes
    // them wander.
    const double v = std::abs(std::sin(2 * std::numbers::pi * (x / W * 2 + y / H) + turb * 7));
    // Only places where the sine is close to zero become veins: v = 0.1 gives 0.35, but v = 0.5
    // gives 0.001. A higher power makes them thinner.
    const double vein = std::pow(1 - v, 10);
    const double cloud = tileFbm(x, y, 4, 3, 3, 132);
    const QColor base = ramp({{0, QColor(222, 222, 218)}, {1, QColor(248, 247, 244)}}, cloud);
    return ramp({{0, base}, {1, QColor(120, 120, 128)}}, vein * 0.8).rgb();
  });
}

// Chooses cell centres for cellDistances. They must lie within the tile, since that function
// considers one way round the edge per axis and no further.
std::vector<QPointF> scatter(int count, std::uint64_t seed) {
  Rng rng(seed);
  std::vector<QPointF> pts;
  for (int i = 0; i < count; ++i) pts.emplace_back(rng.range(0, W), rng.range(0, H));
  return pts;
}

QImage mud() {
  const auto pts = scatter(14, 141);
  return pixelTile([&](int x, int y) {
    // Shifting the sample point by up to 2.5 pixels makes the straight cell borders ragged. The
    // noise is periodic, so the shift agrees at both edges, and separate seeds for x and y keep it
    // from running along one diagonal. A shift just past the edge still measures correctly,
    // because cellDistances squares its differences.
    const auto [d1, d2] =
        cellDistances(x + 2.5 * tileNoise(x, y, 12, 10, 142), y + 2.5 * tileNoise(x, y, 12, 10, 143), pts);
    // On the border between two cells both distances are equal and the crack is 1. It fades to 0
    // once they differ by 2.2: a difference of 1.1 gives 0.5.
    const double crack = std::clamp(1.0 - (d2 - d1) / 2.2, 0.0, 1.0);
    const double n = tileFbm(x, y, 6, 5, 3, 144);
    const QColor base = ramp({{0, QColor(196, 168, 128)}, {1, QColor(222, 198, 160)}}, n);
    return ramp({{0, base}, {1, QColor(110, 84, 58)}}, crack * 0.85).rgb();
  });
}

QImage stream() {
  return pixelTile([](int x, int y) {
    // Six bands down the tile and one turn across, both whole, keep the slanted ripples continuous
    // at the seams. The noise bends them by up to 6 radians.
    const double flow = std::sin(2 * std::numbers::pi * (y / H * 6 + x / W) + tileFbm(x, y, 3, 2, 3, 151) * 6);
    // The power is even, so without the cut at zero the troughs would glint like the crests. At
    // flow = 0.9 the glint is 0.43, at 0.5 just 0.004.
    const double glint = std::pow(std::max(0.0, flow), 8.0);
    const QColor base = ramp({{0, QColor(160, 200, 222)}, {1, QColor(196, 226, 240)}}, 0.5 + 0.5 * flow);
    return ramp({{0, base}, {1, QColor(250, 252, 255)}}, glint * 0.8).rgb();
  });
}

QImage jungle() {
  QImage tile = pixelTile([](int x, int y) {
    return ramp({{0, QColor(8, 30, 14)}, {1, QColor(24, 58, 28)}}, tileFbm(x, y, 4, 3, 3, 191)).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(192);
  for (int i = 0; i < 70; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    const double len = rng.range(12, 26), a = rng.range(0, 360);
    const QColor col =
        ramp({{0, QColor(18, 60, 22)}, {0.6, QColor(40, 100, 40)}, {1, QColor(70, 130, 50)}}, rng.next());
    QPainterPath leaf;
    // The leaf is described once, lying along the x axis from its stem at the origin, and then
    // moved and turned for each copy. The lower curve mirrors the upper, so the midrib can be a
    // straight line along the axis.
    leaf.moveTo(0, 0);
    leaf.cubicTo(len * 0.3, -len * 0.28, len * 0.75, -len * 0.2, len, 0);
    leaf.cubicTo(len * 0.75, len * 0.2, len * 0.3, len * 0.28, 0, 0);
    wrapDraw(p, [&](QPainter& q) {
      q.save();
      q.translate(c);
      q.rotate(a);
      q.setPen(QPen(col.darker(150), 0.6));
      q.setBrush(col);
      q.drawPath(leaf);
      q.setPen(QPen(col.lighter(130), 0.6));
      q.drawLine(QPointF(0, 0), QPointF(len * 0.9, 0));
      q.restore();
    });
  }
  return tile;
}

QImage lava() {
  const auto pts = scatter(12, 201);
  return pixelTile([&](int x, int y) {
    const auto [d1, d2] = cellDistances(x + 3 * tileNoise(x, y, 10, 8, 202), y + 3 * tileNoise(x, y, 10, 8, 203), pts);
    // Works as in mud, with a wider fade of 3.5 so that there is room for two colour steps.
    const double crack = std::clamp(1.0 - (d2 - d1) / 3.5, 0.0, 1.0);
    const double crust = tileFbm(x, y, 6, 5, 3, 204);
    const QColor rock = ramp({{0, QColor(22, 12, 10)}, {1, QColor(60, 30, 22)}}, crust);
    // The crack runs from rock through red to yellow at its centre. The power of 1.5 narrows the
    // hot part: 0.5 becomes 0.35, and red is reached at about 0.63.
    return ramp({{0, rock}, {0.5, QColor(200, 40, 10)}, {1, QColor(255, 190, 60)}}, std::pow(crack, 1.5)).rgb();
  });
}

QImage mars() {
  QImage tile = pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 4, 3, 5, 211, 0.55);
    return ramp({{0, QColor(60, 22, 12)}, {0.5, QColor(112, 46, 24)}, {1, QColor(150, 72, 38)}}, n).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(212);
  for (int i = 0; i < 9; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    const double r = rng.range(3, 9);
    wrapDraw(p, [&](QPainter& q) {
      q.setPen(QPen(QColor(170, 90, 50, 140), 1.0));
      // The fill is translucent, so the ground shows through and overlapping craters darken each
      // other. Drawing the ellipse 0.85 as high as wide flattens it.
      q.setBrush(QColor(50, 18, 10, 120));
      q.drawEllipse(c, r, r * 0.85);
    });
  }
  return tile;
}

QImage moon() {
  QImage tile = pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 4, 3, 5, 231, 0.55);
    return ramp({{0, QColor(44, 44, 48)}, {1, QColor(96, 96, 100)}}, n).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(232);
  for (int i = 0; i < 16; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    const double r = rng.range(2.5, 11);
    wrapDraw(p, [&](QPainter& q) {
      q.setPen(Qt::NoPen);
      q.setBrush(QColor(130, 130, 134, 120));
      // The light disc goes first, slightly down and to the right; the dark one over it is 0.92 as
      // large and leaves a bright rim on that side. For r = 5 the dark radius is 4.6.
      q.drawEllipse(c + QPointF(0.6, 0.6), r, r);
      q.setBrush(QColor(30, 30, 34, 170));
      q.drawEllipse(c, r * 0.92, r * 0.92);
    });
  }
  return tile;
}

QImage wheat() {
  QImage tile = pixelTile([](int x, int y) {
    return ramp({{0, QColor(236, 220, 168)}, {1, QColor(248, 238, 200)}}, tileFbm(x, y, 4, 3, 3, 401)).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(402);
  for (int i = 0; i < 14; ++i) {
    const QPointF base(rng.range(0, W), rng.range(0, H));
    const double a = rng.range(-25, 25);
    const QColor grain = ramp({{0, QColor(205, 160, 70)}, {1, QColor(228, 190, 100)}}, rng.next());
    wrapDraw(p, [&](QPainter& q) {
      q.save();
      q.translate(base);
      q.rotate(a);
      q.setPen(QPen(QColor(190, 150, 70), 1.0));
      // The origin is the foot of the ear: the stalk runs 24 pixels down from it, and the grains
      // climb upwards with negative y. Turning about this point tilts both together.
      q.drawLine(QPointF(0, 0), QPointF(0, 24));
      q.setPen(QPen(grain.darker(130), 0.5));
      q.setBrush(grain);
      for (int k = 0; k < 6; ++k) {
        const double y = -k * 3.6;
        q.drawEllipse(QPointF(-2.0, y), 1.8, 3.0);
        // The right-hand grain sits 1.5 higher than the left one, which staggers the pairs. With
        // steps of 3.6 the left grains reach y = -18 and the right ones -19.5.
        q.drawEllipse(QPointF(2.0, y - 1.5), 1.8, 3.0);
      }
      q.setPen(QPen(QColor(200, 170, 100), 0.5));
      // Awns go alternately left and right, each rising 7 pixels from just above its pair of
      // grains; the last one ends at y = -28.
      for (int k = 0; k < 6; ++k) q.drawLine(QPointF(0, -k * 3.6 - 3), QPointF(k % 2 ? 4 : -4, -k * 3.6 - 10));
      q.restore();
    });
  }
  return tile;
}

// Uses the pen the caller has set. Six arms stand 60 degrees apart, and each carries two twigs at
// 45 degrees: for r = 8 they leave the arm 4.8 from the centre and are 2.8 long.
void snowflake(QPainter& p, QPointF c, double r) {
  for (int arm = 0; arm < 6; ++arm) {
    const double a = arm * std::numbers::pi / 3;
    const QPointF dir(std::cos(a), std::sin(a));
    const QPointF tip = c + dir * r;
    p.drawLine(c, tip);
    const QPointF mid = c + dir * (r * 0.6);
    for (int s = -1; s <= 1; s += 2) {
      const double b = a + s * std::numbers::pi / 4;
      p.drawLine(mid, mid + QPointF(std::cos(b), std::sin(b)) * (r * 0.35));
    }
  }
}

QImage snow() {
  QImage tile = pixelTile([](int x, int y) {
    return ramp({{0, QColor(226, 234, 246)}, {1, QColor(246, 249, 254)}}, tileFbm(x, y, 3, 3, 3, 421)).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(422);
  for (int i = 0; i < 22; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    const double r = rng.range(3, 8);
    // Flakes larger than 6 get a heavier line, so that their long arms do not look thinner than
    // those of the small ones.
    p.setPen(QPen(QColor(150, 180, 225), r > 6 ? 1.2 : 0.9, Qt::SolidLine, Qt::RoundCap));
    wrapDraw(p, [&](QPainter& q) { snowflake(q, c, r); });
  }
  return tile;
}

QImage straw() {
  QImage tile = plainTile(QColor(232, 212, 140));
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(431);
  for (int i = 0; i < 170; ++i) {
    const QPointF a(rng.range(0, W), rng.range(0, H));
    // The angle stays within 0.35 radians, about 20 degrees either side of level, so the stalks
    // lie roughly in one direction. At no more than 50 pixels long, they never reach past the
    // neighbouring tile.
    const double len = rng.range(20, 50), ang = rng.range(-0.35, 0.35);
    const QColor c =
        ramp({{0, QColor(190, 150, 70)}, {0.5, QColor(230, 205, 120)}, {1, QColor(250, 238, 180)}}, rng.next());
    p.setPen(QPen(c, rng.range(1.2, 2.6), Qt::SolidLine, Qt::RoundCap));
    wrapDraw(p, [&](QPainter& q) { q.drawLine(a, a + QPointF(std::cos(ang) * len, std::sin(ang) * len)); });
  }
  return tile;
}

QImage mist() {
  return pixelTile([](int x, int y) {
    // Two cells each way make broad banks, and a gain of 0.6 instead of the default 0.5 gives the
    // finer octaves more say.
    const double n = tileFbm(x, y, 2, 2, 5, 461, 0.6);
    return ramp({{0, QColor(190, 198, 210)}, {1, QColor(238, 241, 246)}}, n).rgb();
  });
}

QImage dust() {
  QImage tile = pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 4, 3, 4, 471);
    return ramp({{0, QColor(42, 32, 24)}, {1, QColor(80, 62, 46)}}, n).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(472);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 160; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    const double r = rng.range(0.3, 0.9);
    p.setBrush(QColor(190, 170, 140, int(rng.range(60, 160))));
    wrapDraw(p, [&](QPainter& q) { q.drawEllipse(c, r, r); });
  }
  return tile;
}

QImage sea() {
  return pixelTile([](int x, int y) {
    const double warp = tileFbm(x, y, 3, 2, 3, 481) * 5;
    const double wave = std::sin(2 * std::numbers::pi * (y / H * 5 + x / W * 2) + warp);
    // A higher power than in stream gives narrower crests: a wave of 0.9 yields 0.28. The cut at
    // zero again keeps the troughs, where the wave is negative, from turning white.
    const double crest = std::pow(std::max(0.0, wave), 12.0);
    const QColor base = ramp({{0, QColor(8, 30, 66)}, {1, QColor(22, 62, 110)}}, 0.5 + 0.5 * wave);
    return ramp({{0, base}, {1, QColor(170, 210, 235)}}, crest * 0.7).rgb();
  });
}

QImage garden() {
  QImage tile = pixelTile([](int x, int y) {
    const double n = tileFbm(x, y, 6, 5, 4, 601);
    return ramp({{0, QColor(10, 36, 14)}, {1, QColor(36, 80, 34)}}, n).rgb();
  });
  QPainter p(&tile);
  setupPainter(p);
  Rng rng(602);
  const QColor petals[4] = {QColor(220, 40, 60), QColor(245, 210, 60), QColor(240, 240, 245), QColor(180, 90, 200)};
  for (int i = 0; i < 22; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    // The bound has to match the length of petals.
    const QColor col = petals[rng.below(4)];
    const double r = rng.range(1.6, 2.8);
    wrapDraw(p, [&](QPainter& q) {
      q.setPen(Qt::NoPen);
      q.setBrush(col);
      for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * std::numbers::pi / 5;
        // Petal centres lie on a circle of radius r, 72 degrees apart and thus about 1.18 r from
        // each other. With petal radii of 0.75 r neighbours overlap and leave no gaps; the yellow
        // centre must come last to lie on top.
        q.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r, r * 0.75, r * 0.75);
      }
      q.setBrush(QColor(250, 220, 80));
      q.drawEllipse(c, r * 0.5, r * 0.5);
    });
  }
  return tile;
}

}  // namespace

// Must not claim a number that another family uses, because renderTexture asks here first and the
// other tile would never be shown. A new tile needs its case here and its name at the same
// position in textureName.
QImage natureTexture(int index) {
  switch (index) {
    case 1: return paper();
    case 2: return storm();
    case 4: return pond();
    case 5: return grass();
    case 6: return blizzard();
    case 7: return pebbles();
    case 8: return night();
    case 10: return space();
    case 11: return sky();
    case 12: return wood();
    case 13: return marble();
    case 14: return mud();
    case 15: return stream();
    case 19: return jungle();
    case 20: return lava();
    case 21: return mars();
    case 23: return moon();
    case 40: return wheat();
    case 42: return snow();
    case 43: return straw();
    case 46: return mist();
    case 47: return dust();
    case 48: return sea();
    case 60: return garden();
    default: return {};
  }
}

}  // namespace artgen
