// The gallery: pictures of the windows at typical moments, rendered
// offscreen for people who review the look ("skat --gallery DIR"). Each
// window's unit offers a function that builds its window from made-up game
// data and saves one PNG per moment through saveShot.
#pragma once

#include <QString>
#include <string>

#include "rules/text_table.h"
#include "ui/layout_scale.h"

class QWidget;

namespace skat::ui {

struct GallerySetup {
  QString folder;             // where the PNG files go
  std::string programFolder;  // ends in "/": pictures and texts
  int language = 0;           // 0 English, 1 German
  int cardFaces = 0;          // 0 English/French, 1 Modern German, 2 Traditional German
  PixelSize screen{1024, 768};
  const TextTable* texts = nullptr;
  LayoutScale layout() const { return layoutForScreen(screen.width, screen.height); }
};

// Renders the widget (shown offscreen first if it is not yet) into
// folder/name.png. False when the file could not be written.
bool saveShot(QWidget& widget, const GallerySetup& setup, const QString& name);

}  // namespace skat::ui
