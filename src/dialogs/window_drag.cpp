/*
 * Shifts the window by the pointer's offset from a fixed anchor; since window coordinates travel
 * along, each later event measures only new travel.
 */
#include "dialogs/window_drag.h"

#include <QMouseEvent>
#include <QWidget>

namespace skat::dialogs {

bool WindowDrag::move(QWidget& window, const QMouseEvent& event) {
  if (!anchored_ || busy_ || !(event.buttons() & Qt::LeftButton)) return false;
  const QPoint offset = event.position().toPoint() - anchor_;
  if (!moved_ && offset.manhattanLength() <= kSlack) return false;
  busy_ = true;
  moved_ = true;
  window.move(window.pos() + offset);
  busy_ = false;
  return true;
}

}  // namespace skat::dialogs
