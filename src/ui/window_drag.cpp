/*
 * Drags a window relative to the anchor that press stores.
 */
#include "ui/window_drag.h"

#include <QMouseEvent>
#include <QWidget>

namespace skat::ui {

void WindowDrag::press(const QWidget& window, const QMouseEvent& event) {
  pressPointer_ = event.globalPosition().toPoint();
  pressPlace_ = window.pos();
  anchored_ = true;
  moved_ = false;
}

bool WindowDrag::move(QWidget& window, const QMouseEvent& event) {
  if (!anchored_ || !(event.buttons() & Qt::LeftButton)) return false;
  const QPoint offset = event.globalPosition().toPoint() - pressPointer_;
  // Slack counts only until the first move; afterwards even the starting place can be reached
  // again.
  if (!moved_ && offset.manhattanLength() <= slack_) return false;
  moved_ = true;
  // Adding the whole offset to the press position keeps errors from building up.
  window.move(pressPlace_ + offset);
  return true;
}

}  // namespace skat::ui
