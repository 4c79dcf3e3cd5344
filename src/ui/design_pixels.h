// A place from the windows' design tables (twips on a 640 x 480 screen) in
// the screen's pixels: the one conversion every window uses.
#pragma once

#include <QRect>

#include "ui/layout_scale.h"

namespace skat::ui {

inline QRect pixelRect(const LayoutScale& layout, const DesignRect& r) {
  return {layout.x(r.left), layout.y(r.top), layout.x(r.width), layout.y(r.height)};
}

}  // namespace skat::ui
