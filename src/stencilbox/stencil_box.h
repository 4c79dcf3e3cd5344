// StencilBox: a picture control whose shape follows its picture. Every
// pixel of the mask picture that has the mask colour is transparent, both
// to drawing and to the mouse, so cards show the table through their
// rounded corners.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

#include "ole_color.h"
#include "property_store.h"
#include "stencilbox_export.h"

namespace stencilbox {

// Raster operations of PaintPicture.
enum RasterOp : std::uint32_t {
  kSrcCopy = 0x00CC0020u,
  kSrcPaint = 0x00EE0086u,
  kSrcAnd = 0x008800C6u,
  kSrcInvert = 0x00660046u,
  kSrcErase = 0x00440328u,
  kNotSrcCopy = 0x00330008u,
  kNotSrcErase = 0x001100A6u,
  kMergePaint = 0x00BB0226u,
  kDstInvert = 0x00550009u,
};

class STENCILBOX_EXPORT StencilBox : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kProgId = "StencilBoxCtl.StencilBox";

  explicit StencilBox(QWidget* parent = nullptr);
  ~StencilBox() override;

  // How many controls are alive in the process.
  static int liveCount();

  // --- Persistent properties (each writer reports its name through propertyChanged) ---
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int value);
  double CurrentX() const { return currentX_; }
  void setCurrentX(double value);
  double CurrentY() const { return currentY_; }
  void setCurrentY(double value);
  int DrawMode() const { return drawMode_; }
  void setDrawMode(int value);
  int DrawStyle() const { return drawStyle_; }
  void setDrawStyle(int value);
  int DrawWidth() const { return drawWidth_; }
  void setDrawWidth(int value);
  // Enabled and Font are the widget's own (setEnabled, setFont); their
  // changes are reported too.
  bool Enabled() const { return isEnabled(); }
  OleColor FillColor() const { return fillColor_; }
  void setFillColor(OleColor value);
  int FillStyle() const { return fillStyle_; }
  void setFillStyle(int value);
  QFont Font() const { return font(); }
  OleColor ForeColor() const { return foreColor_; }
  void setForeColor(OleColor value);
  OleColor MaskColor() const { return maskColor_; }
  void setMaskColor(OleColor value);
  QImage MaskPicture() const { return maskPicture_; }
  void setMaskPicture(const QImage& picture);
  QImage MouseIcon() const { return mouseIcon_; }
  void setMouseIcon(const QImage& picture);
  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int value);
  QImage Picture() const { return picture_; }
  // Also sizes the control to the picture.
  void setPicture(const QImage& picture);

  // --- Run-time properties ---
  WId hWnd() { return winId(); }
  QImage Image() const { return canvas_; }  // the picture with everything drawn on it
  double ScaleWidth() const;
  void setScaleWidth(double value);
  double ScaleHeight() const;
  void setScaleHeight(double value);

  // The control's size in twips (1/1440 inch). The widget itself is sized in pixels.
  QSizeF sizeInTwips() const;
  // A picture's size in twips: from its dots per metre, else the screen's.
  static QSizeF pictureTwips(const QImage& picture, double twipsPerPixelX, double twipsPerPixelY);
  double twipsPerPixelX() const;
  double twipsPerPixelY() const;

  // --- Methods ---
  void Cls();
  // Draws (part of) a picture onto the control, coordinates in the control's
  // scale; missing sizes take the whole picture. False (and nothing drawn)
  // for an empty picture or an unknown raster operation.
  bool PaintPicture(const QImage& picture, double x1, double y1, std::optional<double> width1 = {},
                    std::optional<double> height1 = {}, std::optional<double> x2 = {}, std::optional<double> y2 = {},
                    std::optional<double> width2 = {}, std::optional<double> height2 = {},
                    std::uint32_t opcode = kSrcCopy);
  double TextHeight(const QString& text) const;
  double TextWidth(const QString& text) const;

  // --- Persistence ---
  void initProperties();  // a new control takes its container's font
  void readProperties(const PropertyStore& store);
  void writeProperties(PropertyStore& store) const;

 signals:
  // The events, with their arguments: buttons 1 left, 2 right, 4 middle;
  // shift 1 Shift, 2 Ctrl, 4 Alt; x and y in the control's scale.
  void Click();
  void DblClick();
  void KeyDown(int keyCode, int shift);
  void KeyPress(int keyAscii);
  void KeyUp(int keyCode, int shift);
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);
  void Resize();
  // A persistent property was written; its name, e.g. "Picture".
  void propertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void updateMask();
  void updateCursor();
  void rebuildCanvas(bool keepDrawing);
  QPointF toScale(QPointF pixels) const;
  double scaleToPixelsX(double units) const;
  double scaleToPixelsY(double units) const;
  QFont ambientFont() const;

  int borderStyle_ = 0;
  double currentX_ = 0;
  double currentY_ = 0;
  int drawMode_ = 13;
  int drawStyle_ = 0;
  int drawWidth_ = 1;
  OleColor fillColor_ = 0;
  int fillStyle_ = 1;
  OleColor foreColor_ = kSystemButtonText;
  OleColor maskColor_ = kSystemButtonFace;
  QImage maskPicture_;
  QImage mouseIcon_;
  int mousePointer_ = 0;
  QImage picture_;
  QImage canvas_;
  double scaleWidth_ = 0;  // 0: the scale follows the size in twips
  double scaleHeight_ = 0;
  bool pressedInside_ = false;
  bool loading_ = false;
};

// Windows key codes of the program's key events (F1 = 112, "Y" = 89 ...).
STENCILBOX_EXPORT int windowsKeyCode(int qtKey);

}  // namespace stencilbox
