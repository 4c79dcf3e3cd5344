// artgen: draws every picture of the program folder.
//
//   artgen --out DIR [--fonts DIR] [--contact-sheet FILE]
//
// The same sources give the same bytes on every run.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "contact_sheet.h"
#include "outputs.h"
#include "paint_kit.h"

// Returns 2 for a wrong command line and 1 when a font, the folder or a picture fails. The
// platform is set before QGuiApplication is built, because its constructor picks the platform
// plugin; offscreen needs no display.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QString out;
  QString fonts = "/usr/share/fonts/truetype/dejavu";
  QString contact;
  for (int i = 1; i < argc; ++i) {
    // An option with no value after it falls through to the usage message; otherwise ++i steps
    // over the value so that it is not parsed as an option.
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
      out = QString::fromLocal8Bit(argv[++i]);
    } else if (std::strcmp(argv[i], "--fonts") == 0 && hasValue) {
      fonts = QString::fromLocal8Bit(argv[++i]);
    } else if (std::strcmp(argv[i], "--contact-sheet") == 0 && hasValue) {
      contact = QString::fromLocal8Bit(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: artgen --out DIR [--fonts DIR] [--contact-sheet FILE]\n");
      return 2;
    }
  }
  if (out.isEmpty() && contact.isEmpty()) {
    std::fprintf(stderr, "usage: artgen --out DIR [--fonts DIR] [--contact-sheet FILE]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  // Comes before any rendering: textPath gives an empty path for a face that is not loaded.
  if (!artgen::loadFonts(fonts)) return 1;
  if (!out.isEmpty()) {
    if (!QDir().mkpath(out)) {
      std::fprintf(stderr, "artgen: cannot make the folder %s\n", qPrintable(out));
      return 1;
    }
    if (!artgen::writeAllOutputs(out)) return 1;
  }
  if (!contact.isEmpty() && !artgen::savePicture(artgen::renderContactSheet(), contact)) return 1;
  return 0;
}
