// Saving and loading a StencilBox's persistent properties, in the order
// and with the defaults the program's windows use.
#include <QApplication>
#include <QBuffer>

#include "stencil_box.h"

namespace stencilbox {
namespace {

// A null picture becomes the empty array that writeProperties passes as the default, so the store
// keeps no entry for it.
QVariant pictureValue(const QImage& picture) {
  if (picture.isNull()) return QByteArray();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

QImage pictureFrom(const QVariant& value) {
  QImage picture;
  const QByteArray bytes = value.toByteArray();
  if (!bytes.isEmpty()) picture.loadFromData(bytes, "PNG");  // damaged data gives no picture
  return picture;
}

}  // namespace

QFont StencilBox::ambientFont() const { return parentWidget() ? parentWidget()->font() : QApplication::font(); }

void StencilBox::initProperties() { setFont(ambientFont()); }

// Sets each property, stored or not, so reading an empty store puts the defaults back. These must
// equal the ones in writeProperties: a value left out on writing comes back as the default given
// here.
void StencilBox::readProperties(const PropertyStore& store) {
  // Silences propertyChanged while the setters run, as loading is not a change by the user. Resize
  // is not held back and may still be emitted by setPicture.
  loading_ = true;
  setBorderStyle(store.readProperty("BorderStyle", 0).toInt());
  setCurrentX(store.readProperty("CurrentX", 0.0).toDouble());
  setCurrentY(store.readProperty("CurrentY", 0.0).toDouble());
  setDrawMode(store.readProperty("DrawMode", 13).toInt());
  setDrawStyle(store.readProperty("DrawStyle", 0).toInt());
  setDrawWidth(store.readProperty("DrawWidth", 1).toInt());
  setEnabled(store.readProperty("Enabled", true).toBool());
  setFillColor(store.readProperty("FillColor", 0u).toUInt());
  setFillStyle(store.readProperty("FillStyle", 1).toInt());
  QFont font = ambientFont();
  const QString fontText = store.readProperty("Font", font.toString()).toString();
  // Text that is no valid font description gives the ambient font again.
  if (!font.fromString(fontText)) font = ambientFont();
  setFont(font);
  setForeColor(store.readProperty("ForeColor", kSystemButtonText).toUInt());
  setMaskColor(store.readProperty("MaskColor", kSystemButtonFace).toUInt());
  setMaskPicture(pictureFrom(store.readProperty("MaskPicture", QByteArray())));
  setMouseIcon(pictureFrom(store.readProperty("MouseIcon", QByteArray())));
  setMousePointer(store.readProperty("MousePointer", 0).toInt());
  setPicture(pictureFrom(store.readProperty("Picture", QByteArray())));
  loading_ = false;
}

// Values equal to their default are removed from the store. The scale and anything painted on the
// canvas are not saved.
void StencilBox::writeProperties(PropertyStore& store) const {
  store.writeProperty("BorderStyle", borderStyle_, 0);
  store.writeProperty("CurrentX", currentX_, 0.0);
  store.writeProperty("CurrentY", currentY_, 0.0);
  store.writeProperty("DrawMode", drawMode_, 13);
  store.writeProperty("DrawStyle", drawStyle_, 0);
  store.writeProperty("DrawWidth", drawWidth_, 1);
  store.writeProperty("Enabled", isEnabled(), true);
  store.writeProperty("FillColor", fillColor_, 0u);
  store.writeProperty("FillStyle", fillStyle_, 1);
  // Compared with the container's font at this moment, so a control that shares it stores none and
  // takes whatever font its container has when it is read again.
  store.writeProperty("Font", font().toString(), ambientFont().toString());
  store.writeProperty("ForeColor", foreColor_, kSystemButtonText);
  store.writeProperty("MaskColor", maskColor_, kSystemButtonFace);
  store.writeProperty("MaskPicture", pictureValue(maskPicture_), QByteArray());
  store.writeProperty("MouseIcon", pictureValue(mouseIcon_), QByteArray());
  store.writeProperty("MousePointer", mousePointer_, 0);
  store.writeProperty("Picture", pictureValue(picture_), QByteArray());
}

}  // namespace stencilbox
