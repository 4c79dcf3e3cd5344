#include "table/hint_mark.h"

#include <QPainter>

namespace skat::table {

namespace {

// The outline's width and its distance from the control, in pixels.
constexpr int kPenWidth = 3;
constexpr int kMargin = 4;
// A bright yellow that stands out from the cloth and the card faces.
constexpr QColor kMarkColour(255, 214, 0);

}  // namespace

HintMark::HintMark(QWidget* target) : QWidget(target->parentWidget()) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setObjectName("hintMark");
  setGeometry(target->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
  show();
  raise();
}

void HintMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kMarkColour, kPenWidth));
  painter.setBrush(Qt::NoBrush);
  const qreal inset = kPenWidth / 2.0;
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kMargin, kMargin);
}

}  // namespace skat::table
