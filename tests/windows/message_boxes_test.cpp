// Message boxes are made wide enough for their whole titles, which the
// window manager would otherwise cut short.
#include "dialogs/message_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>

namespace skat::dialogs {
namespace {

int titleWidth(const QString& title) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(title);
}

TEST(MessageBoxes, AreWideEnoughForTheirTitles) {
  const QString title = "say NO if you do not want to lose the progress in this game";
  QMessageBox one(QMessageBox::Question, title, "Restart?", QMessageBox::Yes | QMessageBox::No);
  fitTitle(one);
  one.show();
  QApplication::processEvents();
  EXPECT_GE(one.width(), titleWidth(title) + 100);

  // Every box the program shows, also those it does not build itself.
  fitMessageBoxTitles(*qApp);
  QMessageBox two(QMessageBox::NoIcon, "score card review", "OK", QMessageBox::Ok);
  two.show();
  QApplication::processEvents();
  EXPECT_GE(two.width(), titleWidth("score card review") + 100);
}

}  // namespace
}  // namespace skat::dialogs
