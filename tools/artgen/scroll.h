// The scroll message window's pictures (top roller, paper strip, bottom
// roller, all kScrollW wide) and its outline "7.crd".
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPolygonF>

namespace artgen {

QImage renderScrollRoller(bool top);
QImage renderScrollPaper();

// The outline round the three pictures stacked at their design sizes.
QPolygonF scrollOutline();
// The outline as the text file "7.crd": one "x,y" pair a line.
QByteArray scrollOutlineFile();

}  // namespace artgen
