/*
 * Builds seamless tiles in two ways: noise and colours computed per pixel, and painter drawings
 * repeated across the edges. The noise reads values at lattice corners whose numbers wrap round
 * the tile and blends them; a pixelTile callback then turns the result into a colour with ramp and
 * shade. Nothing here keeps state between calls.
 */
#include "texture_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// C++ remainders keep the sign of v, so n is added once: for n = 4, v = 4 gives 0 and v = -1 gives
// 3.
int wrap(int v, int n) { return ((v % n) + n) % n; }

}  // namespace

double tileNoise(double x, double y, int cellsX, int cellsY, std::uint32_t seed) {
  const double u = x / kTextureW * cellsX;
  const double v = y / kTextureH * cellsY;
  const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
  const double fx = smooth(u - x0), fy = smooth(v - y0);
  const int xa = wrap(x0, cellsX), xb = wrap(x0 + 1, cellsX);
  const int ya = wrap(y0, cellsY), yb = wrap(y0 + 1, cellsY);
  const double a = latticeValue(xa, ya, seed), b = latticeValue(xb, ya, seed);
  const double c = latticeValue(xa, yb, seed), d = latticeValue(xb, yb, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double tileFbm(double x, double y, int cellsX, int cellsY, int octaves, std::uint32_t seed, double gain) {
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    // Doubling whole cell counts keeps each octave periodic: 3 cells become 6, then 12.
    sum += weight * tileNoise(x, y, cellsX << i, cellsY << i, seed + 977u * std::uint32_t(i));
    total += weight;
    weight *= gain;
  }
  // Dividing by the summed weights keeps the range of a single octave; octaves must be at least 1.
  return sum / total;
}

QImage pixelTile(const std::function<QRgb(int x, int y)>& colourAt) {
  QImage tile(kTextureW, kTextureH, QImage::Format_RGB32);
  for (int y = 0; y < kTextureH; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
    for (int x = 0; x < kTextureW; ++x) line[x] = colourAt(x, y) | 0xFF000000u;
  }
  return tile;
}

QImage plainTile(const QColor& colour) {
  QImage tile(kTextureW, kTextureH, QImage::Format_RGB32);
  tile.fill(colour);
  return tile;
}

void wrapDraw(QPainter& p, const std::function<void(QPainter&)>& draw) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      p.save();
      p.translate(dx * kTextureW, dy * kTextureH);
      draw(p);
      p.restore();
    }
  }
}

QColor ramp(std::initializer_list<std::pair<double, QColor>> stops, double t) {
  std::vector<std::pair<double, QColor>> s(stops);
  // Needs at least one stop, with positions rising; t outside them takes the end colour.
  if (t <= s.front().first) return s.front().second;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (t <= s[i].first) {
      const double k = (t - s[i - 1].first) / (s[i].first - s[i - 1].first);
      const QColor& a = s[i - 1].second;
      const QColor& b = s[i].second;
      return QColor(int(a.red() + (b.red() - a.red()) * k + 0.5), int(a.green() + (b.green() - a.green()) * k + 0.5),
                    int(a.blue() + (b.blue() - a.blue()) * k + 0.5));
    }
  }
  return s.back().second;
}

QRgb shade(const QColor& c, double factor) {
  auto ch = [&](int v) { return std::clamp(int(v * factor + 0.5), 0, 255); };
  return qRgb(ch(c.red()), ch(c.green()), ch(c.blue()));
}

// Distance to the nearest and second nearest of `points`, measured round the tile.
std::pair<double, double> cellDistances(double x, double y, const std::vector<QPointF>& points) {
  double d1 = 1e9, d2 = 1e9;
  for (const QPointF& pt : points) {
    double dx = std::abs(x - pt.x()), dy = std::abs(y - pt.y());
    // The way across the edge may be shorter: x = 2 and a point at 118 are 4 apart, not 116.
    dx = std::min(dx, kTextureW - dx);
    dy = std::min(dy, kTextureH - dy);
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d < d1) {
      // The old nearest becomes the second before it is overwritten.
      d2 = d1;
      d1 = d;
    } else if (d < d2) {
      d2 = d;
    }
  }
  return {d1, d2};
}

}  // namespace artgen
