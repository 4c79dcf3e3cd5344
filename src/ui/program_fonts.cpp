/*
 * Builds a QFont from a face's list of candidate families, a pixel size and the style flags.
 */
#include "ui/program_fonts.h"

#include <QStringList>

namespace skat::ui {

namespace {

// Qt tries the families in order, so an earlier name wins when it is installed.
QStringList families(FontFace face) {
  switch (face) {
    case FontFace::Arial: return {"Liberation Sans", "Arial", "DejaVu Sans"};
    case FontFace::TimesNewRoman: return {"Liberation Serif", "Times New Roman", "DejaVu Serif"};
    case FontFace::CourierNew: return {"Liberation Mono", "Courier New", "DejaVu Sans Mono"};
    case FontFace::Tahoma: return {"DejaVu Sans", "Tahoma", "Liberation Sans"};
    case FontFace::MsSerif: return {"DejaVu Serif", "Liberation Serif"};
  }
  return {"DejaVu Sans"};
}

}  // namespace

QFont programFont(FontFace face, int pixelSize, FontStyle style) {
  QFont font;
  font.setFamilies(families(face));
  // QFont accepts only pixel sizes above zero, so smaller values are raised to 1.
  font.setPixelSize(pixelSize < 1 ? 1 : pixelSize);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace skat::ui
