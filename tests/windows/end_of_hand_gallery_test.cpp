// Renders the gallery pictures of the end-of-hand, score table, hands-played
// and review displays when SKAT_GALLERY_DIR names a folder (for looking at
// them); otherwise it only checks that one size renders.
#include "dialogs/end_of_hand_gallery.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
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
      EXPECT_EQ(QDir(setup.folder).entryList({"*.png"}).size(), 18) << setup.folder.toStdString();
    }
  }
}

TEST(ReviewGallery, ShowsTheProgramsOwnPanelsOverTheTable) {
  const TextTableLoad texts = loadTextTable(std::string(SKAT_PROGRAM_FOLDER) + kTextTableFile);
  ASSERT_TRUE(texts.ok) << texts.error;
  QTemporaryDir scratch;
  ui::GallerySetup setup;
  setup.folder = scratch.path();
  setup.programFolder = SKAT_PROGRAM_FOLDER;
  setup.screen = {640, 480};
  setup.texts = &texts.table;
  table::reviewGalleryShots(setup);
  for (const char* name : {"table-bids-review", "table-replay-panel", "table-replay-null-ouvert", "table-score-card",
                           "table-replay-costly-card"}) {
    const QImage shot(QDir(setup.folder).filePath(QString(name) + ".png"));
    EXPECT_EQ(shot.size(), QSize(640, 480)) << name;  // the whole table, not a piece of it
  }
  // The seats' bid panels are the table's red ones.
  const QImage bids(QDir(setup.folder).filePath("table-bids-review.png"));
  int red = 0;
  for (int y = 0; y < bids.height(); y += 4)
    for (int x = 0; x < bids.width(); x += 4)
      if (bids.pixelColor(x, y) == QColor(255, 0, 0)) ++red;
  EXPECT_GT(red, 40 * 30 / 16 * 3);
}

}  // namespace
}  // namespace skat
