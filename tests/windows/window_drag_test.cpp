// Moving windows with the mouse: the drag helper's click slack, and a
// window dragged by a child (the scroll message by its text).
#include "ui/window_drag.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "dialogs/scroll_message.h"

namespace skat::ui {
namespace {

// A move with the left button held, to `to` in the widget's coordinates.
void dragTo(QWidget& widget, QPoint to) {
  QMouseEvent move(QEvent::MouseMove, QPointF(to), widget.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&widget, &move);
}

// The helper on a plain window: press at (20, 20), one move, release.
struct DragCase {
  int slack;
  QPoint travel;
  bool moves;  // the window follows the pointer
  bool click;  // the release reports a click
};

class WindowDragCases : public ::testing::TestWithParam<DragCase> {};

TEST_P(WindowDragCases, AMoveBeyondTheSlackDragsElseThePressIsAClick) {
  const DragCase c = GetParam();
  QWidget window;
  window.resize(200, 100);
  window.show();
  const QPoint before = window.pos();
  WindowDrag drag(c.slack);
  const QPoint press(20, 20);
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(press), window.mapToGlobal(QPointF(press)), Qt::LeftButton,
                   Qt::LeftButton, {});
  drag.press(window, down);
  const QPoint to = press + c.travel;
  QMouseEvent move(QEvent::MouseMove, QPointF(to), window.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
  EXPECT_EQ(drag.move(window, move), c.moves);
  EXPECT_EQ(window.pos(), c.moves ? before + c.travel : before);
  EXPECT_EQ(drag.dragging(), c.moves);
  EXPECT_EQ(drag.release(), c.click);
  EXPECT_FALSE(drag.anchored());
  // Without a press nothing moves.
  EXPECT_FALSE(drag.move(window, move));
}

INSTANTIATE_TEST_SUITE_P(Slack, WindowDragCases,
                         ::testing::Values(DragCase{1, {1, 0}, false, true}, DragCase{1, {1, 1}, true, false},
                                           DragCase{1, {30, -20}, true, false}, DragCase{0, {1, 0}, true, false},
                                           DragCase{0, {0, 0}, false, true}));

// The scroll message follows a drag that starts on its text.
TEST(WindowDrag, TheScrollMessageMovesWithADragOnItsText) {
  dialogs::ScrollMessage message("Pass", layoutForScreen(640, 480), SKAT_PROGRAM_FOLDER, nullptr);
  message.show();
  const QPoint before = message.pos();
  QLabel& text = *message.textLabel();
  const QPoint grip(5, 5);
  QTest::mousePress(&text, Qt::LeftButton, {}, grip);
  dragTo(text, grip + QPoint(25, 15));
  QTest::mouseRelease(&text, Qt::LeftButton, {}, grip + QPoint(25, 15));
  EXPECT_EQ(message.pos(), before + QPoint(25, 15));
  // After the release a move with the button held moves nothing.
  dragTo(message, QPoint(60, 60));
  EXPECT_EQ(message.pos(), before + QPoint(25, 15));
}

}  // namespace
}  // namespace skat::ui
