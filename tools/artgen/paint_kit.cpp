/*
 * Shared tools for fonts, text outlines, images and mask colours. loadFonts has to run before text
 * is drawn; textPath turns glyphs into a path, and centredText and emText place such a path around
 * a point, the first sized by the height of its ink, the second by the font size. An image painted
 * with alpha can go through flattenOnMask, which swaps transparency for a mask colour; maskToAlpha
 * goes the other way.
 */
#include "paint_kit.h"

#include <QFile>
#include <QImageWriter>
#include <array>
#include <cstdio>

namespace artgen {
namespace {

std::array<QRawFont, 7>& fonts() {
  static std::array<QRawFont, 7> all;
  return all;
}

const char* fileOf(Face f) {
  switch (f) {
    case Face::Sans: return "DejaVuSans.ttf";
    case Face::SansBold: return "DejaVuSans-Bold.ttf";
    case Face::SansCondensedBold: return "DejaVuSansCondensed-Bold.ttf";
    case Face::Serif: return "DejaVuSerif.ttf";
    case Face::SerifBold: return "DejaVuSerif-Bold.ttf";
    case Face::SerifItalic: return "DejaVuSerif-Italic.ttf";
    case Face::MonoBold: return "DejaVuSansMono-Bold.ttf";
  }
  return "";
}

// Glyph outlines are loaded once at this size and scaled afterwards: 12 pixels means a factor of
// 0.06.
constexpr double kFontLoadSize = 200.0;

}  // namespace

bool loadFonts(const QString& folder) {
  // i is both the Face value and the slot in fonts(), so Face must number its seven faces from 0
  // without gaps. A failure stops here with the earlier slots already filled.
  for (int i = 0; i < 7; ++i) {
    const QString path = folder + "/" + fileOf(Face(i));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "artgen: cannot read the font %s (install fonts-dejavu-core)\n", qPrintable(path));
      return false;
    }
    QRawFont raw(file.readAll(), kFontLoadSize, QFont::PreferNoHinting);
    if (!raw.isValid()) {
      std::fprintf(stderr, "artgen: the font %s is damaged\n", qPrintable(path));
      return false;
    }
    fonts()[i] = raw;
  }
  return true;
}

// The result starts at x 0 with its baseline at y 0, letters rising into negative y. A face that
// is not loaded gives an empty path.
QPainterPath textPath(Face face, const QString& text, double pixelSize) {
  const QRawFont& raw = fonts()[int(face)];
  QPainterPath path;
  if (!raw.isValid()) return path;
  const QList<quint32> glyphs = raw.glyphIndexesForString(text);
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
  QPointF pen(0, 0);
  for (int i = 0; i < glyphs.size(); ++i) {
    QPainterPath g = raw.pathForGlyph(glyphs[i]);
    path.addPath(g.translated(pen));
    pen += advances[i];
  }
  QTransform scale;
  scale.scale(pixelSize / kFontLoadSize, pixelSize / kFontLoadSize);
  return scale.map(path);
}

QPainterPath centredText(Face face, const QString& text, double cx, double cy, double inkHeight, double maxWidth) {
  QPainterPath path = textPath(face, text, 100.0);
  const QRectF box = path.boundingRect();
  // Text without ink, such as a space, has no height to divide by.
  if (box.isEmpty()) return path;
  double sy = inkHeight / box.height();
  double sx = sy;
  if (maxWidth > 0 && box.width() * sx > maxWidth) sx = maxWidth / box.width();
  QTransform t;
  // The step written last acts first: centre the ink on the origin, scale, then move to (cx, cy).
  // A box of 60 x 75 with inkHeight 15 and maxWidth 9 gets sy = 0.2 and sx = 0.15.
  t.translate(cx, cy);
  t.scale(sx, sy);
  t.translate(-box.center().x(), -box.center().y());
  return t.map(path);
}

QPainterPath emText(Face face, const QString& text, double cx, double cy, double em, double maxWidth) {
  QPainterPath path = textPath(face, text, em);
  const QRectF box = path.boundingRect();
  double sx = 1;
  if (maxWidth > 0 && box.width() > maxWidth) sx = maxWidth / box.width();
  QTransform t;
  // The baseline goes 0.365 em below cy whatever the letters are, so texts of one size line up; a
  // letter 0.73 em high is centred on cy.
  t.translate(cx, cy + 0.365 * em);
  t.scale(sx, 1);
  t.translate(-box.center().x(), 0);
  return t.map(path);
}

QImage blankArgb(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage flattenOnMask(const QImage& argb, QRgb mask) {
  // Undoes premultiplied colours, which the blend below would otherwise weaken by alpha a second
  // time.
  const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_RGB32);
  const int mr = qRed(mask), mg = qGreen(mask), mb = qBlue(mask);
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const int a = qAlpha(in[x]);
      if (a < 24) {
        o[x] = mask | 0xFF000000u;
        continue;
      }
      // Mostly covered edge pixels keep their own colour so that edges stay
      // crisp; lighter coverage blends towards the mask colour.
      const double t = a >= 200 ? 1.0 : a / 255.0;
      int r = int(qRed(in[x]) * t + mr * (1 - t) + 0.5);
      int g = int(qGreen(in[x]) * t + mg * (1 - t) + 0.5);
      int b = int(qBlue(in[x]) * t + mb * (1 - t) + 0.5);
      // A painted pixel that happens to equal the mask colour would later count as transparent;
      // one step in red keeps it apart, downwards when red is 255.
      if (qRgb(r, g, b) == (mask | 0xFF000000u)) r = r < 255 ? r + 1 : r - 1;
      o[x] = qRgb(r, g, b);
    }
  }
  return finished(out);
}

QImage finished(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  out.setDotsPerMeterX(3780);
  out.setDotsPerMeterY(3780);
  return out;
}

bool savePicture(const QImage& image, const QString& path, const char* format) {
  QImageWriter writer(path, format);
  if (QByteArray(format) == "PNG") writer.setQuality(0);  // the smallest file
  if (!writer.write(image)) {
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
  }
  return true;
}

QImage maskToAlpha(const QImage& image, QRgb mask) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // Needs an exact match, alpha aside, so edge pixels blended towards the mask keep their
      // colour.
      if ((line[x] & 0xFFFFFFu) == (mask & 0xFFFFFFu)) line[x] = 0;
    }
  }
  return out;
}

void setupPainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QColor mix(const QColor& a, const QColor& b, double t) {
  // t = 0 gives a and t = 1 gives b; the alpha of both is left out.
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace artgen
