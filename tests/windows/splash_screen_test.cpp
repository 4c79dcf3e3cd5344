/*
 * Checks that the splash screen closes on a click or key, has rounded corners, and warns about a
 * low colour depth. Input only requests the close; a running timer carries it out at its next
 * tick, so the tests wait in the event loop.
 */
#include "dialogs/splash_screen.h"

#include <gtest/gtest.h>

#include <QTest>

#include "dialog_test_support.h"

namespace skat::dialogs {
namespace {

TEST(SplashScreen, AClickClosesItAtTheNextTick) {
  SplashScreen splash(SKAT_PROGRAM_FOLDER);
  splash.show();
  EXPECT_TRUE(splash.timerRunning());
  QTest::mouseClick(&splash, Qt::LeftButton);
  EXPECT_TRUE(splash.isVisible());  // not before the tick
  // Three ticks leave slack for a slow machine; the wait ends as soon as the window hides.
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

TEST(SplashScreen, FewerThan256ColoursAreToldOnceWhenItShows) {
  // 4 bits give 16 colours and 8 give exactly 256, so only the first is below the limit.
  for (const int bits : {4, 8, 24}) {
    testing::ScriptedBoxes boxes;
    SplashScreen splash(SKAT_PROGRAM_FOLDER);
    // Box and depth are replaced before show(), which triggers the check.
    splash.setMessageBoxes(boxes);
    splash.setScreenDepth(bits);
    splash.show();
    QTest::qWait(20);
    if (bits < 8) {
      ASSERT_EQ(boxes.shown.size(), 1u) << bits;
      EXPECT_EQ(boxes.shown[0].title, "but you can still play with 16 colours");
      EXPECT_EQ(boxes.shown[0].text, "This game works best with 256 colours or more in your screen colour palette.");
      EXPECT_EQ(boxes.shown[0].icon, NoticeIcon::Information);
      EXPECT_TRUE(splash.timerRunning());
    } else {
      EXPECT_TRUE(boxes.shown.empty()) << bits;
    }
  }
}

}  // namespace
}  // namespace skat::dialogs
