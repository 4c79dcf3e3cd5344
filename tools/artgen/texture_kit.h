// Tools for seamless texture tiles: periodic noise, drawing that wraps
// round the tile's edges, colour ramps.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "layout.h"
#include "rng.h"

namespace artgen {

// Smooth value noise in [0, 1) that repeats every tile: `cellsX` x `cellsY`
// lattice cells across the tile, pixel coordinates in.
double tileNoise(double x, double y, int cellsX, int cellsY, std::uint32_t seed);

// Several octaves of tileNoise, each with twice the cells and `gain` the weight.
double tileFbm(double x, double y, int cellsX, int cellsY, int octaves, std::uint32_t seed, double gain = 0.5);

// Distance to the nearest and second nearest of `points`, measured round the tile.
std::pair<double, double> cellDistances(double x, double y, const std::vector<QPointF>& points);

// A tile painted pixel by pixel.
QImage pixelTile(const std::function<QRgb(int x, int y)>& colourAt);

// A tile of one colour to paint on.
QImage plainTile(const QColor& colour);

// Runs `draw` nine times, shifted by a whole tile in every direction, so
// that whatever crosses an edge comes in again on the other side.
void wrapDraw(QPainter& p, const std::function<void(QPainter&)>& draw);

// A colour along a ramp of (position, colour) stops, t in [0, 1].
QColor ramp(std::initializer_list<std::pair<double, QColor>> stops, double t);

QRgb shade(const QColor& c, double factor);

}  // namespace artgen
