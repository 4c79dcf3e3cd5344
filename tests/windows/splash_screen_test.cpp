#include "dialogs/splash_screen.h"

#include <gtest/gtest.h>

#include <QTest>

namespace skat::dialogs {
namespace {

TEST(SplashScreen, AClickClosesItAtTheNextTick) {
  SplashScreen splash(SKAT_PROGRAM_FOLDER);
  splash.show();
  EXPECT_TRUE(splash.timerRunning());
  QTest::mouseClick(&splash, Qt::LeftButton);
  EXPECT_TRUE(splash.isVisible());  // not before the tick
  EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 3 * kSplashTickMs));
  EXPECT_FALSE(splash.timerRunning());
}

TEST(SplashScreen, AKeyDoesTheSameAndTheCornersAreRounded) {
  SplashScreen splash(SKAT_PROGRAM_FOLDER);
  EXPECT_EQ(splash.size(), QSize(480, 320));
  EXPECT_FALSE(splash.mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(splash.mask().contains(QPoint(240, 160)));
  splash.show();
  QTest::keyClick(&splash, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 3 * kSplashTickMs));
}

}  // namespace
}  // namespace skat::dialogs
