// Small measurements on pictures for the artwork tests.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace artcheck {

QImage loadPicture(const QString& name);  // from the program folder
int countNot(const QImage& image, const QRect& area, QRgb colour);
bool onlyColour(const QImage& image, const QRect& area, QRgb colour);
QByteArray pixels(const QImage& image, const QRect& area);
double meanLuminance(const QImage& image, const QRect& area);
// The largest mean difference between two neighbouring columns (or rows)
// inside `area`, and the mean difference across the wrap from its last
// column (row) to its first.
double largestInnerStep(const QImage& image, const QRect& area, bool columns);
double wrapStep(const QImage& image, const QRect& area, bool columns);

}  // namespace artcheck
