// Shapes of the windows that are not rectangles: rounded rectangles and
// polygons as masks (QRegion), which work without a compositor.
#pragma once

#include <QPolygon>
#include <QRegion>

namespace skat::dialogs {

// A rectangle of the given size with corners rounded by an ellipse of
// cornerWidth x cornerHeight, as a region to give setMask.
QRegion roundedRegion(int width, int height, int cornerWidth, int cornerHeight);

// A polygon region; an empty or degenerate polygon gives the whole rectangle
// width x height, so a window never disappears for a bad outline.
QRegion polygonRegion(const QPolygon& outline, int width, int height);

}  // namespace skat::dialogs
