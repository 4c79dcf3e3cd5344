/*
 * Turns a stored colour value into a QColor, either from its own bytes or from the palette.
 */
#include "ole_color.h"

namespace stencilbox {

QColor resolveColor(OleColor value, const QPalette& palette) {
  // 0x00FF8000 has the top bit clear and gives red 0, green 128, blue 255.
  if ((value & 0x80000000u) == 0) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
  }
  // The low byte alone picks the palette role; an index not listed gets WindowText.
  switch (value & 0xFFu) {
    case 0x05: return palette.color(QPalette::Base);  // window
    case 0x08: return palette.color(QPalette::Text);  // window text
    case 0x0D: return palette.color(QPalette::Highlight);
    case 0x0E: return palette.color(QPalette::HighlightedText);
    case 0x0F: return palette.color(QPalette::Button);           // button face
    case 0x10: return palette.color(QPalette::Dark);             // button shadow
    case 0x11: return palette.color(QPalette::PlaceholderText);  // grey text
    case 0x12: return palette.color(QPalette::ButtonText);
    case 0x14: return palette.color(QPalette::Light);  // button highlight
    default: return palette.color(QPalette::WindowText);
  }
}

}  // namespace stencilbox
