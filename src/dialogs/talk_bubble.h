// The talk bubble: a seat's words in the bidding, in a light yellow rounded
// bubble whose curved tail points at the speaking seat's name. It is a
// child overlay of the table, shaped by a mask, and closes itself after a
// time set by the display delay.
//
// Use from the table: showBubble(seat, text, nameLabel, displayDelay) shows
// it without blocking; the driver waits while isOpen() is true. nameLabel is
// the speaking seat's name label in the table's pixels; for the human (seat
// 4) it is the human's message label, and the tail points at the bottom of
// the table. closeBubble() closes it at once (a request from the review menu
// that reviewMenuRequested asked the table to open). applyLayout(layout,
// nameLabel) after the table was laid out anew: a bubble that shows is
// shaped and placed again at once for the new size, its time running on; one
// shown later uses the new layout.
#pragma once

#include <QPolygonF>
#include <QTimer>
#include <QWidget>

#include "ui/layout_scale.h"

class QLabel;

namespace skat::dialogs {

// The outline of a bubble on a table of the given size: the body (rounded
// rectangle) and the tail, as one polygon in the table's pixels.
struct BubbleShape {
  QRect body;
  QPointF tip;
  QPolygonF outline;
};
BubbleShape bubbleShape(int seat, const QSize& table, const QRect& nameLabel, const QSize& textSize,
                        const ui::LayoutScale& layout);

// The widest bubble body for a seat: at most 0.6 of the table, and beside
// the left and right seats' names.
int bubbleMaxWidth(int seat, const QSize& table, const QRect& nameLabel);

// How long a bubble stays: twice the display delay, 200 ms without a delay.
int bubbleMilliseconds(double displayDelay);

class TalkBubble : public QWidget {
  Q_OBJECT

 public:
  TalkBubble(const ui::LayoutScale& layout, QWidget* table);

  void showBubble(int seat, const QString& text, const QRect& nameLabel, double displayDelay);
  void closeBubble();
  bool isOpen() const { return open_; }
  // The table's new layout and the speaking seat's label in it.
  void applyLayout(const ui::LayoutScale& layout, const QRect& nameLabel);
  // The seat whose words show (or showed last).
  int seat() const { return seat_; }

  const BubbleShape& shape() const { return shape_; }

 signals:
  void closed();
  void reviewMenuRequested(QPoint globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Shapes the bubble for its seat, text and label and places it.
  void placeBubble();

  ui::LayoutScale layout_;
  int seat_ = 0;
  QString text_;
  QRect nameLabel_;
  QLabel* label_ = nullptr;
  QTimer timer_;
  BubbleShape shape_;
  bool open_ = false;
};

}  // namespace skat::dialogs
