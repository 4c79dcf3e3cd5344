/*
 * Renders the option windows to picture files through optionWindowsGalleryShots and reads the
 * files back to check their sizes. The text table is loaded first and passed by pointer, so it has
 * to outlive each rendering. The main menu must fill the screen exactly, while a dialog may be
 * smaller but not larger.
 */
#include "dialogs/option_windows_gallery.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "rules/text_table.h"

namespace skat::dialogs {
namespace {

// Renders every picture; with SKAT_GALLERY_OUT set, into that folder in both
// languages at 640x480 and 1920x1080 for a look.
TEST(OptionWindowsGallery, RendersEveryWindow) {
  const TextTableLoad texts = loadTextTable(std::string(SKAT_PROGRAM_FOLDER) + kTextTableFile);
  ASSERT_TRUE(texts.ok) << texts.error;
  QTemporaryDir temporary;
  const QString out = qEnvironmentVariable("SKAT_GALLERY_OUT");
  const bool keep = !out.isEmpty();
  for (const ui::PixelSize screen : {ui::PixelSize{640, 480}, ui::PixelSize{1920, 1080}}) {
    for (const int language : {0, 1}) {
      // Without an output folder just one of the four combinations runs, English at 640x480, in a
      // temporary folder that is deleted when the test ends.
      if (!keep && (language == 1 || screen.width != 640)) continue;
      ui::GallerySetup setup;
      setup.folder = (keep ? out : temporary.path()) +
                     QStringLiteral("/%1x%2-%3").arg(screen.width).arg(screen.height).arg(language ? "de" : "en");
      setup.programFolder = SKAT_PROGRAM_FOLDER;
      setup.language = language;
      setup.screen = screen;
      setup.texts = &texts.table;
      ASSERT_TRUE(optionWindowsGalleryShots(setup));
      // A picture that cannot be read has size 0x0 and fails this comparison.
      const QImage menu(setup.folder + "/main-menu.png");
      EXPECT_EQ(menu.size(), QSize(screen.width, screen.height));
      for (const char* name : {"dialog-preferences", "dialog-playing-rules", "dialog-bidding-rules"}) {
        const QImage dialog(setup.folder + "/" + name + ".png");
        EXPECT_LE(dialog.width(), screen.width) << name;
        EXPECT_LE(dialog.height(), screen.height) << name;
      }
    }
  }
}

}  // namespace
}  // namespace skat::dialogs
