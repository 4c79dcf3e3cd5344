// Moving a borderless window, or a panel on the table, with the mouse: a
// button press stores the anchor, moves with the left button held move the
// window as far as the pointer went since the press, the release ends the
// drag. A press and release without a move is a click. The pointer is
// followed on the screen, so a child's mouse events drive the drag as well
// as the window's own.
#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace skat::ui {

class WindowDrag {
 public:
  // Pixels the pointer must travel before a press becomes a drag.
  static constexpr int kClickSlack = 1;

  explicit WindowDrag(int slack = kClickSlack) : slack_(slack) {}

  // Anchors a drag of `window` at the pointer of a press.
  void press(const QWidget& window, const QMouseEvent& event);
  // Moves `window` when the left button is held and an anchor is stored.
  // True when the window moved.
  bool move(QWidget& window, const QMouseEvent& event);
  // Ends the drag; true when the press and release were a click (no move).
  bool release() {
    const bool click = anchored_ && !moved_;
    anchored_ = false;
    moved_ = false;
    return click;
  }
  bool dragging() const { return anchored_ && moved_; }
  bool anchored() const { return anchored_; }

 private:
  int slack_;
  QPoint pressPointer_;  // on the screen
  QPoint pressPlace_;    // the window's position at the press
  bool anchored_ = false;
  bool moved_ = false;
};

}  // namespace skat::ui
