/*
 * Checks the scroll-shaped message dialog: its mask and size, the OK button that appears late, an
 * added second button, and the unshaped fallback when the outline is unusable. Since exec() blocks
 * until the dialog closes, the tests queue timers first, and those inspect and close the dialog
 * from inside its event loop. Outline failures go to a shared reporter, so each test creates its
 * ReportCounter before any dialog.
 */
#include "dialogs/scroll_message.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace skat::dialogs {
namespace {

// A program folder with the scroll pictures and the given outline text (no
// outline file when null).
std::string folderWith(const QTemporaryDir& dir, const char* outline) {
  for (const char* name : {"scroll-top.png", "scroll-paper.png", "scroll-bottom.png"})
    QFile::copy(QString(SKAT_PROGRAM_FOLDER) + name, dir.filePath(name));
  if (outline) {
    QFile file(dir.filePath("7.crd"));
    if (file.open(QIODevice::WriteOnly)) file.write(outline);
  }
  // Ends in a slash because file names are appended directly, as with SKAT_PROGRAM_FOLDER above.
  return dir.path().toStdString() + "/";
}

// Swaps the shared reporter for a counting one and puts the old one back on destruction; the
// lambda holds this, so it must not stay installed after the counter is gone.
struct ReportCounter {
  ReportCounter() {
    // Without the reset, a report made earlier would keep the next failure from being counted.
    ScrollMessage::resetOutlineReport();
    saved = ScrollMessage::outlineReporter();
    ScrollMessage::outlineReporter() = [this](const QString&) { ++reports; };
  }
  ~ReportCounter() { ScrollMessage::outlineReporter() = saved; }
  int reports = 0;
  std::function<void(const QString&)> saved;
};

TEST(ScrollMessage, ShapedToItsOutlineAndSizedToItsText) {
  ReportCounter counter;
  const ui::LayoutScale layout = ui::layoutForScreen(640, 480);
  ScrollMessage oneWord("Pass", layout, SKAT_PROGRAM_FOLDER, nullptr);
  ScrollMessage sentence("Carl has won the bidding at 27 and plays a very long game indeed", layout,
                         SKAT_PROGRAM_FOLDER, nullptr);
  ScrollMessage lines("one\ntwo\nthree\nfour", layout, SKAT_PROGRAM_FOLDER, nullptr);
  EXPECT_TRUE(oneWord.shaped());
  EXPECT_EQ(counter.reports, 0);
  EXPECT_GT(sentence.width(), oneWord.width());
  EXPECT_GT(lines.height(), oneWord.height());
  // The rollers keep their height.
  EXPECT_EQ(lines.height() - lines.paperHeight(), oneWord.height() - oneWord.paperHeight());
  EXPECT_FALSE(oneWord.mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(oneWord.mask().contains(oneWord.textLabel()->geometry().center()));
  for (ScrollMessage* m : {&oneWord, &sentence, &lines}) {
    EXPECT_TRUE(m->rect().contains(m->okButton()->geometry()));
    EXPECT_TRUE(m->rect().contains(m->textLabel()->geometry()));
  }
}

TEST(ScrollMessage, OkAppearsOnceSettledAndCloses) {
  ReportCounter counter;
  ScrollMessage message("Nobody bid.", ui::layoutForScreen(640, 480), SKAT_PROGRAM_FOLDER, nullptr);
  QTimer::singleShot(0, &message, [&] {
    EXPECT_FALSE(message.okButton()->isVisible());
    QTest::keyClick(&message, Qt::Key_Return);  // not yet: OK is hidden
    EXPECT_TRUE(message.isVisible());
  });
  QTimer::singleShot(1000, &message, [&] {
    EXPECT_TRUE(message.okButton()->isVisible());
    QTest::mouseClick(message.okButton(), Qt::LeftButton);
  });
  EXPECT_EQ(message.exec(), QDialog::Accepted);
}

TEST(ScrollMessage, ASecondChoiceStandsBesideOkInsideTheShapeAndCloses) {
  ReportCounter counter;
  ScrollMessage message("Bob: Clubs game (skat picked up)", ui::layoutForScreen(640, 480), SKAT_PROGRAM_FOLDER,
                        nullptr);
  message.addChoice("Kontra");
  QPushButton* choice = message.choiceButton();
  ASSERT_NE(choice, nullptr);
  EXPECT_FALSE(choice->geometry().intersects(message.okButton()->geometry()));
  // A button outside the mask could be neither seen nor clicked.
  for (QPushButton* button : {message.okButton(), choice})
    EXPECT_TRUE(message.mask().contains(button->geometry().center()));
  QTimer::singleShot(1000, &message, [&] {
    EXPECT_TRUE(choice->isVisible());
    QTest::mouseClick(choice, Qt::LeftButton);
  });
  EXPECT_EQ(message.exec(), QDialog::Accepted);
  // Both buttons end exec() with Accepted, so only this flag tells them apart.
  EXPECT_TRUE(message.choiceTaken());
}

TEST(ScrollMessage, DamagedOrMissingOutlineShowsItUnshapedAndIsReportedOnce) {
  // In turn: no file, a value that is not a number, a single point, points that all coincide and
  // so enclose nothing, and a triangle far outside the dialog.
  const char* const outlines[] = {nullptr, "12,x,40", "1,1", "0,0,0,0,0,0", "5000,5000,6000,5000,6000,6000"};
  for (const char* outline : outlines) {
    ReportCounter counter;
    QTemporaryDir dir;
    const std::string folder = folderWith(dir, outline);
    // Two dialogs from the same folder but one report expected: the second failure must stay
    // silent.
    for (int i = 0; i < 2; ++i) {
      ScrollMessage message("The outline is bad.", ui::layoutForScreen(640, 480), folder, nullptr);
      EXPECT_FALSE(message.shaped()) << (outline ? outline : "missing");
      EXPECT_TRUE(message.mask().isEmpty());  // the whole scroll shows
      // Escape works at once, without waiting for OK to appear, and gives Rejected.
      QTimer::singleShot(0, &message, [&] { QTest::keyClick(&message, Qt::Key_Escape); });
      EXPECT_EQ(message.exec(), QDialog::Rejected);
    }
    EXPECT_EQ(counter.reports, 1) << (outline ? outline : "missing");
  }
}

}  // namespace
}  // namespace skat::dialogs
