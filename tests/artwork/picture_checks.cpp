/*
 * Loads pictures and reduces rectangles of them to counts, byte strings and average colour steps
 * that tests can compare. Loading converts each picture to RGB32, so the measurements see one
 * pixel layout. The pixel loops do not clip, so a rectangle must lie inside the picture, and the
 * averages also need it to be non-empty because they divide by its size.
 */
#include "picture_checks.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace artcheck {
namespace {

// Averages the three channel differences: (10, 20, 30) against (13, 20, 36) gives (3 + 0 + 6) / 3
// = 3.
double diff(QRgb a, QRgb b) {
  return (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))) / 3.0;
}

}  // namespace

QImage loadPicture(const QString& name) {
  QImage image;
  QFile file(QStringLiteral(SKAT_PROGRAM_FOLDER) + name);
  // If opening or decoding fails, the image stays null through the conversion, and callers can
  // test for that.
  if (file.open(QIODevice::ReadOnly)) image.loadFromData(file.readAll());
  return image.convertToFormat(QImage::Format_RGB32);
}

int countNot(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFFu) != (colour & 0xFFFFFFu)) ++n;
    }
  }
  return n;
}

bool onlyColour(const QImage& image, const QRect& area, QRgb colour) { return countNot(image, area, colour) == 0; }

QByteArray pixels(const QImage& image, const QRect& area) {
  // The copy holds just the rectangle's rows. It is a temporary that lives until the end of the
  // statement, long enough for QByteArray to take its own copy of the bytes.
  return QByteArray(reinterpret_cast<const char*>(image.copy(area).constBits()), image.copy(area).sizeInBytes());
}

double meanLuminance(const QImage& image, const QRect& area) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb c = image.pixel(x, y);
      sum += 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
    }
  }
  return sum / (area.width() * area.height());
}

double largestInnerStep(const QImage& image, const QRect& area, bool columns) {
  double largest = 0;
  if (columns) {
    // Stops one column early because each step also reads column x + 1.
    for (int x = area.left(); x < area.right(); ++x) {
      double sum = 0;
      for (int y = area.top(); y <= area.bottom(); ++y) sum += diff(image.pixel(x, y), image.pixel(x + 1, y));
      largest = std::max(largest, sum / area.height());
    }
  } else {
    for (int y = area.top(); y < area.bottom(); ++y) {
      double sum = 0;
      for (int x = area.left(); x <= area.right(); ++x) sum += diff(image.pixel(x, y), image.pixel(x, y + 1));
      largest = std::max(largest, sum / area.width());
    }
  }
  return largest;
}

double wrapStep(const QImage& image, const QRect& area, bool columns) {
  double sum = 0;
  int n = 0;
  if (columns) {
    for (int y = area.top(); y <= area.bottom(); ++y, ++n) {
      sum += diff(image.pixel(area.right(), y), image.pixel(area.left(), y));
    }
  } else {
    for (int x = area.left(); x <= area.right(); ++x, ++n) {
      sum += diff(image.pixel(x, area.bottom()), image.pixel(x, area.top()));
    }
  }
  return sum / n;
}

}  // namespace artcheck
