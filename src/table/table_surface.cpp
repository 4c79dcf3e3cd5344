/*
 * Turns raw input on the bare table into calls and signals and decides nothing of the game itself.
 * Keys and Tab go to keys_ first and fall back to the widget's usual handling when not taken;
 * drops, the right button and focus changes go out as signals.
 */
#include "table/table_surface.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

#include "rules/cards.h"

namespace skat::table {

TableSurface::TableSurface(QWidget* parent) : QWidget(parent) {
  setObjectName("tableSurface");  // before a screen reader first asks for it
  setAcceptDrops(true);
}

void TableSurface::keyPressEvent(QKeyEvent* event) {
  // Combinations with Ctrl, Alt or Meta never reach keys_.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (keys_ && keys_->keyPressed(event->key())) return;
  QWidget::keyPressEvent(event);
}

bool TableSurface::focusNextPrevChild(bool next) {
  // Only while the table itself has the focus; its children's Tab comes
  // here too and goes on along the focus chain.
  if (hasFocus() && keys_ && keys_->tabPressed(next)) return true;
  // Reached also when keys_ declines Tab, so the focus can leave the table.
  return QWidget::focusNextPrevChild(next);
}

void TableSurface::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  emit focusEntered(event->reason());
}

void TableSurface::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  emit focusLeft();
}

void TableSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!background.isNull()) painter.drawPixmap(0, 0, background);
}

void TableSurface::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(kCardMime)) event->acceptProposedAction();
}

void TableSurface::dropEvent(QDropEvent* event) {
  // Data that is not a number reads as 0, which the range test turns away.
  const int card = event->mimeData()->data(kCardMime).toInt();
  if (card >= 1 && card <= kCardsInDeck) emit dropped(card);
  event->acceptProposedAction();
}

void TableSurface::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit rightReleased(event->globalPosition().toPoint());
}

}  // namespace skat::table
