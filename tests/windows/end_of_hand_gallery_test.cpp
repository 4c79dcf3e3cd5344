// Renders the gallery pictures of the end-of-hand, score table, hands-played
// and review displays when SKAT_GALLERY_DIR names a folder (for looking at
// them); otherwise it only checks that one size renders.
#include "dialogs/end_of_hand_gallery.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "table/review_gallery.h"

namespace skat {
namespace {

TEST(EndOfHandGallery, RendersEveryPicture) {
  const TextTableLoad texts = loadTextTable(std::string(SKAT_PROGRAM_FOLDER) + kTextTableFile);
  ASSERT_TRUE(texts.ok) << texts.error;
  const QString wanted = qEnvironmentVariable("SKAT_GALLERY_DIR");
  QTemporaryDir scratch;
  const QString root = wanted.isEmpty() ? scratch.path() : wanted;
  std::vector<ui::PixelSize> screens{{640, 480}};
  if (!wanted.isEmpty()) screens.push_back({1920, 1080});
  for (const ui::PixelSize screen : screens) {
    for (int language : {0, 1}) {
      if (wanted.isEmpty() && language == 1) continue;
      ui::GallerySetup setup;
      setup.folder = QString("%1/%2x%3-%4").arg(root).arg(screen.width).arg(screen.height).arg(language ? "de" : "en");
      setup.programFolder = SKAT_PROGRAM_FOLDER;
      setup.language = language;
      setup.cardFaces = language;
      setup.screen = screen;
      setup.texts = &texts.table;
      dialogs::endOfHandGalleryShots(setup);
      table::reviewGalleryShots(setup);
      EXPECT_EQ(QDir(setup.folder).entryList({"*.png"}).size(), 12) << setup.folder.toStdString();
    }
  }
}

}  // namespace
}  // namespace skat
