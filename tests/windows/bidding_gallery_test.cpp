/*
 * Has the gallery draw the bidding windows in two languages at a small and a large screen size,
 * and checks that ten named pictures exist for each of the four combinations. Each combination
 * gets a folder of its own, such as "640x480-en", so none can pass on the pictures of another.
 * What the pictures show is not compared.
 */
#include "dialogs/bidding_gallery.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "rules/text_table.h"

namespace skat::dialogs {
namespace {

// Renders the pictures; SKAT_SHOTS_DIR keeps them for a look.
TEST(BiddingGallery, EveryMomentIsSaved) {
  // Removed with its contents when the test ends, so pictures last only when the environment
  // variable names another folder.
  QTemporaryDir temp;
  const QString keep = qEnvironmentVariable("SKAT_SHOTS_DIR");
  const TextTable texts = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
  const ui::PixelSize screens[] = {{640, 480}, {1920, 1080}};
  for (const ui::PixelSize& screen : screens) {
    for (const int language : {0, 1}) {
      ui::GallerySetup setup;
      const QString name = QString("%1x%2-%3").arg(screen.width).arg(screen.height).arg(language ? "de" : "en");
      setup.folder = QDir(keep.isEmpty() ? temp.path() : keep).filePath(name);
      setup.programFolder = SKAT_PROGRAM_FOLDER;
      setup.language = language;
      setup.screen = screen;
      // The setup holds a pointer, so the text table must live until the gallery call returns.
      setup.texts = &texts;
      biddingWindowsGalleryShots(setup);
      for (const char* name : {"panel-bidding-sayer", "panel-bidding-hearer", "panel-bidding-sayer-one-row",
                               "bubble-seat-1", "bubble-seat-2", "bubble-seat-3", "bubble-seat-4",
                               "dialog-declaration-suit", "dialog-declaration-null", "scroll-message"})
        EXPECT_TRUE(QFileInfo::exists(QDir(setup.folder).filePath(QString(name) + ".png"))) << name;
    }
  }
}

}  // namespace
}  // namespace skat::dialogs
