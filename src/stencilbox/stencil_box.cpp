/*
 * Draws a picture control by way of an off-screen image, canvas_, and turns mouse and key input
 * into signals. The canvas starts from the picture, PaintPicture adds to it and paintEvent copies
 * it to the screen, so drawings survive repaints. The mask takes its own path: updateMask compares
 * the mask picture with the mask colour and sets the widget's shape. Coordinates pass through a
 * scale that follows the size in twips unless one was set. While loading_ is true, property
 * changes are not reported.
 */
#include "stencil_box.h"

#include <QBitmap>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <atomic>
#include <cmath>

namespace stencilbox {
namespace {

std::atomic<int> gLiveControls{0};

int vbButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int vbButtons(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

int vbShift(Qt::KeyboardModifiers mods) {
  return (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) | (mods & Qt::AltModifier ? 4 : 0);
}

// Leaves mode unset when it returns false, so test the result first.
bool compositionFor(std::uint32_t opcode, QPainter::CompositionMode& mode) {
  switch (opcode) {
    case kSrcCopy: mode = QPainter::CompositionMode_Source; return true;
    case kSrcPaint: mode = QPainter::RasterOp_SourceOrDestination; return true;
    case kSrcAnd: mode = QPainter::RasterOp_SourceAndDestination; return true;
    case kSrcInvert: mode = QPainter::RasterOp_SourceXorDestination; return true;
    case kSrcErase: mode = QPainter::RasterOp_SourceAndNotDestination; return true;
    case kNotSrcCopy: mode = QPainter::RasterOp_NotSource; return true;
    case kNotSrcErase: mode = QPainter::RasterOp_NotSourceAndNotDestination; return true;
    case kMergePaint: mode = QPainter::RasterOp_NotSourceOrDestination; return true;
    case kDstInvert: mode = QPainter::RasterOp_NotDestination; return true;
    default: return false;
  }
}

Qt::CursorShape cursorFor(int pointer) {
  switch (pointer) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5:
    case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

StencilBox::StencilBox(QWidget* parent) : QWidget(parent) {
  ++gLiveControls;
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_NoSystemBackground);
  // Gives canvas_ a valid image at once, so PaintPicture works before the first resize event.
  rebuildCanvas(false);
}

StencilBox::~StencilBox() { --gLiveControls; }

int StencilBox::liveCount() { return gLiveControls.load(); }

// #Name makes the reported string from the macro argument, so each Name must match its key in the
// property store.
#define STENCILBOX_SETTER(Name, member, Type)   \
  void StencilBox::set##Name(Type value) {      \
    member = value;                             \
    update();                                   \
    if (!loading_) emit propertyChanged(#Name); \
  }

STENCILBOX_SETTER(BorderStyle, borderStyle_, int)
STENCILBOX_SETTER(CurrentX, currentX_, double)
STENCILBOX_SETTER(CurrentY, currentY_, double)
STENCILBOX_SETTER(DrawMode, drawMode_, int)
STENCILBOX_SETTER(DrawStyle, drawStyle_, int)
STENCILBOX_SETTER(DrawWidth, drawWidth_, int)
STENCILBOX_SETTER(FillColor, fillColor_, OleColor)
STENCILBOX_SETTER(FillStyle, fillStyle_, int)
STENCILBOX_SETTER(ForeColor, foreColor_, OleColor)
#undef STENCILBOX_SETTER

void StencilBox::setMaskColor(OleColor value) {
  maskColor_ = value;
  updateMask();
  if (!loading_) emit propertyChanged("MaskColor");
}

void StencilBox::setMaskPicture(const QImage& picture) {
  maskPicture_ = picture;
  updateMask();
  if (!loading_) emit propertyChanged("MaskPicture");
}

void StencilBox::setMouseIcon(const QImage& picture) {
  mouseIcon_ = picture;
  updateCursor();
  if (!loading_) emit propertyChanged("MouseIcon");
}

void StencilBox::setMousePointer(int value) {
  mousePointer_ = value;
  updateCursor();
  if (!loading_) emit propertyChanged("MousePointer");
}

void StencilBox::setPicture(const QImage& picture) {
  picture_ = picture;
  // The control takes the picture's size: its size in twips, shown in
  // this screen's pixels.
  if (!picture.isNull()) {
    // A picture 96 pixels wide with 3780 dots per metre is 1439.8 twips, rounded to 1440; at 96
    // dpi a pixel is 15 twips, so the control becomes 1440 / 15 = 96 pixels wide.
    const QSizeF twips = pictureTwips(picture, twipsPerPixelX(), twipsPerPixelY());
    resize(int(std::lround(twips.width() / twipsPerPixelX())), int(std::lround(twips.height() / twipsPerPixelY())));
  }
  // Must follow resize(), because the canvas takes the widget's current size. It also discards the
  // old drawing that a resize event sent from resize() would have kept.
  rebuildCanvas(false);
  update();
  if (!loading_) emit propertyChanged("Picture");
}

double StencilBox::twipsPerPixelX() const { return 1440.0 / std::max(1, logicalDpiX()); }
double StencilBox::twipsPerPixelY() const { return 1440.0 / std::max(1, logicalDpiY()); }

QSizeF StencilBox::pictureTwips(const QImage& picture, double twipsPerPixelX, double twipsPerPixelY) {
  constexpr double kTwipsPerMetre = 1440.0 / 0.0254;
  const double w = picture.dotsPerMeterX() > 0 ? picture.width() * kTwipsPerMetre / picture.dotsPerMeterX()
                                               : picture.width() * twipsPerPixelX;
  const double h = picture.dotsPerMeterY() > 0 ? picture.height() * kTwipsPerMetre / picture.dotsPerMeterY()
                                               : picture.height() * twipsPerPixelY;
  return {std::round(w), std::round(h)};
}

QSizeF StencilBox::sizeInTwips() const {
  return {std::round(width() * twipsPerPixelX()), std::round(height() * twipsPerPixelY())};
}

// A scale set by the caller stays fixed when the control is resized; with 0 it is worked out from
// the current width at each call.
double StencilBox::ScaleWidth() const { return scaleWidth_ > 0 ? scaleWidth_ : width() * twipsPerPixelX(); }
double StencilBox::ScaleHeight() const { return scaleHeight_ > 0 ? scaleHeight_ : height() * twipsPerPixelY(); }
void StencilBox::setScaleWidth(double value) { scaleWidth_ = value > 0 ? value : 0; }
void StencilBox::setScaleHeight(double value) { scaleHeight_ = value > 0 ? value : 0; }

// With a ScaleWidth of 200 on a control 100 pixels wide, 50 units become 50 * 100 / 200 = 25
// pixels; toScale does the reverse.
double StencilBox::scaleToPixelsX(double units) const {
  const double scale = ScaleWidth();
  return scale > 0 ? units * width() / scale : 0;
}
double StencilBox::scaleToPixelsY(double units) const {
  const double scale = ScaleHeight();
  return scale > 0 ? units * height() / scale : 0;
}
QPointF StencilBox::toScale(QPointF pixels) const {
  return {width() > 0 ? pixels.x() * ScaleWidth() / width() : 0,
          height() > 0 ? pixels.y() * ScaleHeight() / height() : 0};
}

void StencilBox::Cls() {
  // Goes back to the bare picture. The position is reset on the members directly, so no
  // propertyChanged is emitted for it.
  rebuildCanvas(false);
  currentX_ = 0;
  currentY_ = 0;
  update();
}

bool StencilBox::PaintPicture(const QImage& picture, double x1, double y1, std::optional<double> width1,
                              std::optional<double> height1, std::optional<double> x2, std::optional<double> y2,
                              std::optional<double> width2, std::optional<double> height2, std::uint32_t opcode) {
  QPainter::CompositionMode mode;
  if (picture.isNull() || !compositionFor(opcode, mode)) return false;
  // The part of the picture is given in the control's scale too, and converted to pixels here.
  // Omitted sizes are the picture's own pixels, and an omitted target size repeats the source
  // size, so nothing is stretched.
  const QRectF source(x2 ? scaleToPixelsX(*x2) : 0, y2 ? scaleToPixelsY(*y2) : 0,
                      width2 ? scaleToPixelsX(*width2) : picture.width(),
                      height2 ? scaleToPixelsY(*height2) : picture.height());
  const QRectF target(scaleToPixelsX(x1), scaleToPixelsY(y1), width1 ? scaleToPixelsX(*width1) : source.width(),
                      height1 ? scaleToPixelsY(*height1) : source.height());
  QPainter p(&canvas_);
  p.setCompositionMode(mode);
  p.drawImage(target, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), source);
  p.end();
  update();
  return true;
}

double StencilBox::TextHeight(const QString& text) const {
  const QFontMetricsF metrics(font());
  // A break at the end counts as well: "a\n" is two lines high, an empty text one.
  const int lines = std::max<qsizetype>(1, text.count('\n') + 1);
  const double pixels = metrics.height() * lines;
  return height() > 0 ? pixels * ScaleHeight() / height() : pixels * twipsPerPixelY();
}

double StencilBox::TextWidth(const QString& text) const {
  const QFontMetricsF metrics(font());
  double widest = 0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return width() > 0 ? widest * ScaleWidth() / width() : widest * twipsPerPixelX();
}

// With keepDrawing the old canvas is copied unscaled to the top left corner: growing leaves the
// new area transparent, shrinking loses what lies outside. The picture is not drawn again then, as
// the old canvas already holds it.
void StencilBox::rebuildCanvas(bool keepDrawing) {
  QImage canvas(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter p(&canvas);
  if (keepDrawing && !canvas_.isNull()) {
    p.drawImage(0, 0, canvas_);
  } else if (!picture_.isNull()) {
    p.drawImage(0, 0, picture_);
  }
  p.end();
  canvas_ = canvas;
}

void StencilBox::updateMask() {
  if (maskPicture_.isNull()) {
    clearMask();
    update();
    return;
  }
  const QRgb key = resolveColor(maskColor_, palette()).rgb() & 0xFFFFFFu;
  const QImage source = maskPicture_.convertToFormat(QImage::Format_ARGB32);
  // One bit per pixel, as a QBitmap needs: a 1 becomes Qt::color1 and belongs to the region, a 0
  // is cut out.
  QImage bits(source.size(), QImage::Format_MonoLSB);
  bits.setColor(0, QColor(Qt::color0).rgb());
  bits.setColor(1, QColor(Qt::color1).rgb());
  bits.fill(0);
  for (int y = 0; y < source.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      // A fully transparent pixel is cut out whatever its colour; a partly transparent one goes
      // only if its colour equals the key.
      const bool clear = qAlpha(line[x]) == 0 || (line[x] & 0xFFFFFFu) == key;
      if (!clear) bits.setPixel(x, y, 1);
    }
  }
  // The region is in widget pixels from the top left corner, unscaled, so any part of the control
  // beyond the mask picture is cut off too.
  setMask(QRegion(QBitmap::fromImage(bits)));
  update();
}

void StencilBox::updateCursor() {
  if (mousePointer_ == 99 && !mouseIcon_.isNull()) {
    setCursor(QCursor(QPixmap::fromImage(mouseIcon_)));
  } else if (mousePointer_ == 0) {
    // Without a cursor of its own the control shows its parent's.
    unsetCursor();
  } else {
    setCursor(cursorFor(mousePointer_));
  }
}

void StencilBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, canvas_);
  if (borderStyle_ == 1) {
    p.setPen(resolveColor(foreColor_, palette()));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height; shrinking it
    // keeps the right and bottom edges visible. The canvas, and so Image(), has no border.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void StencilBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Comes before the signal, so that a Resize handler draws on a canvas that already has the new
  // size.
  rebuildCanvas(true);
  emit Resize();
}

void StencilBox::mousePressEvent(QMouseEvent* event) {
  // Remembers a left press for the release to complete as a Click; pressing another button in
  // between cancels it.
  pressedInside_ = event->button() == Qt::LeftButton;
  const QPointF at = toScale(event->position());
  emit MouseDown(vbButton(event->button()), vbShift(event->modifiers()), at.x(), at.y());
}

void StencilBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = toScale(event->position());
  emit MouseUp(vbButton(event->button()), vbShift(event->modifiers()), at.x(), at.y());
  if (event->button() == Qt::LeftButton && pressedInside_ && rect().contains(event->position().toPoint())) {
    emit Click();
  }
  pressedInside_ = false;
}

// Qt sends this in place of the second press. pressedInside_ is still false from the first
// release, so the second release emits MouseUp but no further Click.
void StencilBox::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPointF at = toScale(event->position());
  emit MouseDown(vbButton(event->button()), vbShift(event->modifiers()), at.x(), at.y());
  if (event->button() == Qt::LeftButton) emit DblClick();
}

void StencilBox::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = toScale(event->position());
  emit MouseMove(vbButtons(event->buttons()), vbShift(event->modifiers()), at.x(), at.y());
}

void StencilBox::keyPressEvent(QKeyEvent* event) {
  emit KeyDown(windowsKeyCode(event->key()), vbShift(event->modifiers()));
  const QString text = event->text();
  // Typing "a" gives KeyDown, then KeyPress(97). An arrow key has no text, so it gives KeyDown
  // alone.
  if (!text.isEmpty() && text.at(0).unicode() < 256) emit KeyPress(text.at(0).unicode());
}

void StencilBox::keyReleaseEvent(QKeyEvent* event) {
  emit KeyUp(windowsKeyCode(event->key()), vbShift(event->modifiers()));
}

void StencilBox::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (loading_) return;
  if (event->type() == QEvent::EnabledChange) emit propertyChanged("Enabled");
  // WA_SetFont tells a font set on the control from one merely inherited from its parent, which is
  // not reported.
  if (event->type() == QEvent::FontChange && testAttribute(Qt::WA_SetFont)) {
    emit propertyChanged("Font");
  }
  // A system mask colour is looked up in the palette, so a new palette can change the shape; plain
  // RGB values are unaffected.
  if (event->type() == QEvent::PaletteChange && (maskColor_ & 0x80000000u)) updateMask();
}

}  // namespace stencilbox
