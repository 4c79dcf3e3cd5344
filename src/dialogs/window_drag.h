// Moving a borderless window with the mouse: a button press stores the
// anchor, moves with the left button held move the window by the pointer's
// offset from the anchor, the release ends the drag. A press and release
// without a move is a click.
#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace skat::dialogs {

class WindowDrag {
 public:
  // Pixels the pointer must travel before a press becomes a drag.
  static constexpr int kSlack = 1;

  // pos: the pointer in the window's coordinates.
  void press(QPoint pos) {
    anchor_ = pos;
    anchored_ = true;
    moved_ = false;
  }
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
  QPoint anchor_;
  bool anchored_ = false;
  bool moved_ = false;
  bool busy_ = false;  // re-entry guard while the window moves
};

}  // namespace skat::dialogs
