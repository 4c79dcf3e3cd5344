// Colour values as the program stores them: red in the low byte, green in
// the next, blue in the third; a value with the top bit set names a system
// colour by its index (0x8000000F the button face, 0x80000012 button text).
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

#include "stencilbox_export.h"

namespace stencilbox {

using OleColor = std::uint32_t;

inline constexpr OleColor kSystemButtonFace = 0x8000000Fu;
inline constexpr OleColor kSystemButtonText = 0x80000012u;

inline constexpr OleColor oleRgb(int red, int green, int blue) {
  return OleColor(red & 0xFF) | (OleColor(green & 0xFF) << 8) | (OleColor(blue & 0xFF) << 16);
}

// The colour a value stands for; system colours come from `palette`.
STENCILBOX_EXPORT QColor resolveColor(OleColor value, const QPalette& palette);

}  // namespace stencilbox
