// The fonts the windows are designed with, mapped to fonts a Linux desktop
// has: Arial to Liberation Sans, Times New Roman to Liberation Serif, Courier
// New to Liberation Mono, Tahoma and MS Serif to DejaVu; DejaVu is the
// fallback of each. Sizes are pixel sizes, so the desktop's DPI setting
// cannot change a layout.
#pragma once

#include <QFont>

namespace skat::ui {

enum class FontFace { Arial, TimesNewRoman, CourierNew, Tahoma, MsSerif };

struct FontStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// A font of the given face at a pixel size (at least 1).
QFont programFont(FontFace face, int pixelSize, FontStyle style = {});

}  // namespace skat::ui
