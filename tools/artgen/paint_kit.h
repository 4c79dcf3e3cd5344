// Drawing helpers shared by every kind of picture: fonts read straight from
// their files, text as outlines, and saving pictures the same way every run.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

namespace artgen {

enum class Face { Sans, SansBold, SansCondensedBold, Serif, SerifBold, SerifItalic, MonoBold };

// Loads the DejaVu faces from the given folder; false (with a message on
// standard error) when one is missing.
bool loadFonts(const QString& folder);

// The outline of a text with its baseline starting at the origin, the font
// size given in pixels (em size).
QPainterPath textPath(Face face, const QString& text, double pixelSize);

// The outline of a text centred on (cx, cy), scaled so that the height of
// its ink is `inkHeight`; `maxWidth` (when above 0) narrows it to fit.
QPainterPath centredText(Face face, const QString& text, double cx, double cy, double inkHeight, double maxWidth = 0);

// A line of text of em size `em`, centred on cx, its capitals centred on
// cy; narrowed to `maxWidth` when given and needed.
QPainterPath emText(Face face, const QString& text, double cx, double cy, double em, double maxWidth = 0);

// A new picture with every pixel transparent, ready for antialiased drawing.
QImage blankArgb(int w, int h);

// Turns an antialiased picture into an opaque one on the mask colour: fully
// transparent pixels take the mask colour, partly covered ones are blended
// over it, and no drawn pixel keeps exactly the mask colour.
QImage flattenOnMask(const QImage& argb, QRgb mask);

// An opaque copy with the screen's 96 dots per inch recorded (one pixel is 15 twips).
QImage finished(const QImage& image);

// Saves a PNG or BMP picture; false with a message when it cannot be written.
bool savePicture(const QImage& image, const QString& path, const char* format = "PNG");

// A copy in which the pixels of the mask colour are transparent, as the
// program shows them.
QImage maskToAlpha(const QImage& image, QRgb mask);

void setupPainter(QPainter& p);

QColor mix(const QColor& a, const QColor& b, double t);

}  // namespace artgen
