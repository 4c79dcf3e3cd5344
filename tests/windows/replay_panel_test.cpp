/*
 * Checks the replay's timing and trick order, first on the control alone and then through the
 * panel's buttons and speed bar. The control holds the state (delay, pause, steps back), while the
 * panel emits signals that the last test connects to it by hand. A click or a new speed therefore
 * reaches the control only through those connections.
 */
#include "table/replay_panel.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "table/replay_control.h"

namespace skat::table {
namespace {

TEST(ReplayControl, StopForwardAndSpeed) {
  ReplayControl c;
  EXPECT_EQ(c.speedValue(), 80);
  c.setSpeed(100);
  // The two speeds checked fit a delay of 0.1 + (100 - speed) / 10: speed 100 gives 0.1 and speed
  // -20 gives 12.0 + 0.1 = 12.1.
  EXPECT_DOUBLE_EQ(c.delay, 0.1);
  c.setSpeed(-20);
  EXPECT_DOUBLE_EQ(c.delay, 12.1);
  c.stop();
  c.stop();  // a second stop does not add again
  EXPECT_TRUE(c.paused());
  EXPECT_FALSE(c.waitOver(1e6));
  c.forward();
  EXPECT_FALSE(c.paused());
  EXPECT_NEAR(c.delay, 12.1, 1e-9);
  EXPECT_EQ(c.speedValue(), -20);
  c.stop();
  c.begin();  // a new replay is never paused
  EXPECT_FALSE(c.paused());
}

TEST(ReplayControl, BackSteps) {
  ReplayControl c;
  c.back();
  c.back();
  EXPECT_TRUE(c.waitOver(0));    // Back ends the trick's wait at once
  EXPECT_EQ(c.nextTrick(6), 4);  // twice back during trick 6: trick 4 next
  // The call before used up both steps back, so trick 4 is followed by trick 5 as usual.
  EXPECT_EQ(c.nextTrick(4), 5);
  c.back();
  EXPECT_EQ(c.nextTrick(5), 4);  // once back during trick 5: trick 4 next
  for (int i = 0; i < 5; ++i) c.back();
  EXPECT_EQ(c.nextTrick(2), 1);  // never before the first trick
  c.stop();
  c.back();
  EXPECT_TRUE(c.waitOver(0));  // Back also ends a paused wait
}

TEST(ReplayPanel, ButtonsSpeedAndDrag) {
  QWidget table;
  table.resize(800, 600);
  const ui::LayoutScale layout = ui::layoutForScreen(800, 600);
  const ui::CardPictures pictures =
      ui::loadCardPictures(SKAT_PROGRAM_FOLDER, layout.standardSize, ui::CardSizeOption::Standard, 0);
  TextTable texts;
  texts.set(1, 10, "Einen Stich zurück");
  ReplayPanel panel(layout, pictures, texts, 1, &table);
  table.show();
  // Qt shows a child along with its parent unless the child was hidden explicitly, so this holds
  // only because the panel starts out hidden by itself.
  EXPECT_FALSE(panel.isVisible());
  panel.show();
  EXPECT_EQ(panel.backButton()->toolTip(), QString("Einen Stich zurück"));
  EXPECT_EQ(panel.stopButton()->toolTip(), QString("Stop"));  // no text: the program's own
  EXPECT_FALSE(panel.forwardButton()->icon().isNull());
  // The tips follow the language and the "Show Tool Tips" option.
  texts.set(0, 10, "Back one trick");
  panel.applyToolTips(texts, 0, true);
  EXPECT_EQ(panel.backButton()->toolTip(), QString("Back one trick"));
  panel.applyToolTips(texts, 1, false);
  EXPECT_TRUE(panel.backButton()->toolTip().isEmpty());
  EXPECT_TRUE(panel.stopButton()->toolTip().isEmpty());
  EXPECT_TRUE(panel.forwardButton()->toolTip().isEmpty());
  panel.applyToolTips(texts, 1, true);
  EXPECT_EQ(panel.backButton()->toolTip(), QString("Einen Stich zurück"));

  ReplayControl control;
  QObject::connect(&panel, &ReplayPanel::backClicked, [&] { control.back(); });
  QObject::connect(&panel, &ReplayPanel::stopClicked, [&] { control.stop(); });
  QObject::connect(&panel, &ReplayPanel::forwardClicked, [&] { control.forward(); });
  QObject::connect(&panel, &ReplayPanel::speedChanged, [&](int v) { control.setSpeed(v); });
  panel.setSpeed(control.speedValue());
  EXPECT_EQ(panel.speed(), 80);
  panel.stopButton()->click();
  EXPECT_TRUE(control.paused());
  panel.forwardButton()->click();
  EXPECT_FALSE(control.paused());
  panel.backButton()->click();
  EXPECT_EQ(control.stepBack, -1);
  panel.speedBar()->setValue(100);
  EXPECT_DOUBLE_EQ(control.delay, 0.1);
  EXPECT_EQ(panel.speedBar()->minimum(), kReplaySpeedMin);
  EXPECT_EQ(panel.speedBar()->pageStep(), kReplaySpeedPage);

  panel.setTrick(7);
  EXPECT_EQ(panel.trickText(), "Trick No. 7");

  const QPoint before = panel.pos();
  const QPoint grip(panel.width() - 5, panel.height() - 5);
  QTest::mousePress(&panel, Qt::LeftButton, {}, grip);
  const QPointF to(grip + QPoint(30, -20));
  // The event carries the left button as held down, and its global position is worked out before
  // the panel moves. The release can use `grip` again: once the panel has followed the pointer,
  // the same local point lies under it.
  QMouseEvent move(QEvent::MouseMove, to, panel.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&panel, &move);
  QTest::mouseRelease(&panel, Qt::LeftButton, {}, grip);
  EXPECT_EQ(panel.pos(), before + QPoint(30, -20));
}

}  // namespace
}  // namespace skat::table
