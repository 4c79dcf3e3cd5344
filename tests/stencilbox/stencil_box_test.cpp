/*
 * Drives the control the way a form does: it sets properties and watches the change signal, saves
 * and reloads them through a property store, and draws on the surface. Real mouse events go to the
 * window behind it to see who receives them. Sizes are checked in twips, 1440 to the inch, as well
 * as in pixels.
 */
#include "stencil_box.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace stencilbox;

namespace {

// A card-like picture: grey (the mask colour) outside rounded corners.
QImage cardPicture(int w, int h) {
  // This format has no alpha channel, so only the mask colour can mark the corners as transparent.
  // QPainter does not smooth edges unless told to, so every pixel is exactly grey or white and no
  // blended edge escapes the mask.
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(QColor(128, 128, 128));
  QPainter p(&image);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRect(0, 0, w, h), 12, 12);
  // The painter must be finished before the image is handed out.
  p.end();
  return image;
}

// Records the clicks that reach the window behind the control.
class Table : public QWidget {
 public:
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

}  // namespace

TEST(StencilBox, PictureOfOneInchMakesTheControl1440TwipsSquare) {
  StencilBox box;
  QImage inch(100, 100, QImage::Format_RGB32);
  inch.fill(Qt::white);
  inch.setDotsPerMeterX(3937);  // 100 dots per inch
  inch.setDotsPerMeterY(3937);
  box.setPicture(inch);
  EXPECT_EQ(StencilBox::pictureTwips(inch, box.twipsPerPixelX(), box.twipsPerPixelY()), QSizeF(1440, 1440));
  // The widget shows the inch in the screen's pixels.
  EXPECT_EQ(box.sizeInTwips(), QSizeF(1440, 1440));
}

TEST(StencilBox, ScreenResolutionPictureKeepsItsPixelSize) {
  StencilBox box;
  QImage card = cardPicture(53, 73);
  // A metre holds 1 / 0.0254 inches, and adding 0.5 rounds to the nearest whole number. At 96 dpi
  // this gives 3780. With the picture at the screen's own resolution, no scaling may happen.
  card.setDotsPerMeterX(int(box.logicalDpiX() / 0.0254 + 0.5));
  card.setDotsPerMeterY(int(box.logicalDpiY() / 0.0254 + 0.5));
  box.setPicture(card);
  EXPECT_EQ(box.size(), QSize(53, 73));
}

TEST(StencilBox, EveryWriterReportsItsProperty) {
  StencilBox box;
  QSignalSpy spy(&box, &StencilBox::propertyChanged);
  const QImage picture = cardPicture(20, 20);
  const std::vector<std::pair<QString, std::function<void()>>> writers = {
      {"BorderStyle", [&] { box.setBorderStyle(1); }},
      {"CurrentX", [&] { box.setCurrentX(5); }},
      {"CurrentY", [&] { box.setCurrentY(6); }},
      {"DrawMode", [&] { box.setDrawMode(7); }},
      {"DrawStyle", [&] { box.setDrawStyle(2); }},
      {"DrawWidth", [&] { box.setDrawWidth(3); }},
      {"Enabled", [&] { box.setEnabled(false); }},
      {"FillColor", [&] { box.setFillColor(oleRgb(1, 2, 3)); }},
      {"FillStyle", [&] { box.setFillStyle(0); }},
      {"Font", [&] { box.setFont(QFont("DejaVu Sans", 17)); }},
      {"ForeColor", [&] { box.setForeColor(oleRgb(9, 9, 9)); }},
      {"MaskColor", [&] { box.setMaskColor(oleRgb(128, 128, 128)); }},
      {"MaskPicture", [&] { box.setMaskPicture(picture); }},
      {"MouseIcon", [&] { box.setMouseIcon(picture); }},
      {"MousePointer", [&] { box.setMousePointer(2); }},
      {"Picture", [&] { box.setPicture(picture); }},
  };
  for (const auto& [name, write] : writers) {
    spy.clear();
    write();
    // A writer may send more than one signal, so only the last name is compared. The ASSERT guards
    // spy.last(), which needs at least one entry.
    ASSERT_GE(spy.count(), 1) << qPrintable(name);
    EXPECT_EQ(spy.last().at(0).toString(), name);
  }
}

TEST(StencilBox, DefaultsAreNotStoredAndReadBackAsDefaults) {
  QWidget form;
  StencilBox saved(&form);
  MemoryPropertyStore store;
  saved.writeProperties(store);
  // Only values that differ from their default are written, so a fresh control leaves the store
  // empty. The names of any extra entries are printed on failure.
  EXPECT_TRUE(store.values().isEmpty()) << qPrintable(store.values().keys().join(", "));

  saved.setDrawWidth(3);
  saved.setMaskColor(oleRgb(128, 128, 128));
  saved.setPicture(cardPicture(30, 40));
  saved.writeProperties(store);
  EXPECT_EQ(store.values().size(), 3);

  // A value set back to its default drops out of the store again.
  saved.setDrawWidth(1);
  saved.writeProperties(store);
  EXPECT_FALSE(store.contains("DrawWidth"));

  // Names that are missing from the store must come back as defaults. The font was never stored
  // either and is taken from the parent form, and the size follows from the loaded picture.
  StencilBox loaded(&form);
  loaded.readProperties(store);
  EXPECT_EQ(loaded.DrawWidth(), 1);
  EXPECT_EQ(loaded.DrawMode(), 13);
  EXPECT_EQ(loaded.FillStyle(), 1);
  EXPECT_EQ(loaded.ForeColor(), kSystemButtonText);
  EXPECT_TRUE(loaded.Enabled());
  EXPECT_EQ(loaded.font(), form.font());
  EXPECT_EQ(loaded.MaskColor(), oleRgb(128, 128, 128));
  EXPECT_EQ(loaded.Picture().size(), QSize(30, 40));
  EXPECT_EQ(loaded.size(), QSize(30, 40));
}

TEST(StencilBox, DamagedStoredPictureLoadsAsNoPicture) {
  MemoryPropertyStore store;
  // The last argument is the default. The bytes differ from it and are therefore kept, but they
  // only begin like a PNG and cannot be decoded.
  store.writeProperty("Picture", QByteArray("\x89PNG broken"), QByteArray());
  StencilBox box;
  box.readProperties(store);
  EXPECT_TRUE(box.Picture().isNull());
}

TEST(StencilBox, ClickOnTransparentCornerGoesToTheTable) {
  Table table;
  table.resize(300, 300);
  StencilBox card(&table);
  card.move(100, 100);
  const QImage picture = cardPicture(80, 110);
  card.setPicture(picture);
  card.setMaskColor(oleRgb(128, 128, 128));
  // The card serves as its own mask: where the mask picture has the mask colour, the control is
  // transparent.
  card.setMaskPicture(picture);
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  QSignalSpy clicks(&card, &StencilBox::Click);

  // The click goes to the window, not to the card, so that Qt has to find the widget under the
  // point; a click sent straight to the card would skip the mask. This point is pixel 1, 1 of the
  // card, in a grey corner, while 140, 150 below is pixel 40, 50, in the white.
  QTest::mouseClick(table.windowHandle(), Qt::LeftButton, {}, QPoint(101, 101));
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(table.presses, 1);

  QTest::mouseClick(table.windowHandle(), Qt::LeftButton, {}, QPoint(140, 150));
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(table.presses, 1);

  // Without a mask picture the whole rectangle is the control's.
  card.setMaskPicture(QImage());
  QTest::mouseClick(table.windowHandle(), Qt::LeftButton, {}, QPoint(101, 101));
  EXPECT_EQ(clicks.count(), 2);
}

TEST(StencilBox, MouseEventsCarryButtonShiftAndTwips) {
  Table table;
  table.resize(200, 200);
  StencilBox card(&table);
  card.setPicture(cardPicture(60, 60));
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  QSignalSpy downs(&card, &StencilBox::MouseDown);
  QTest::mousePress(table.windowHandle(), Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
  QTest::mouseRelease(table.windowHandle(), Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
  ASSERT_EQ(downs.count(), 1);
  // The right button is reported as 2 and the Shift key as 1.
  EXPECT_EQ(downs.at(0).at(0).toInt(), 2);
  EXPECT_EQ(downs.at(0).at(1).toInt(), 1);
  // The card sits at 0, 0 of the table, so window and card positions agree. At 96 dpi a pixel is
  // 15 twips, and 10 pixels are reported as 150.
  EXPECT_DOUBLE_EQ(downs.at(0).at(2).toDouble(), 10 * card.twipsPerPixelX());
  EXPECT_DOUBLE_EQ(downs.at(0).at(3).toDouble(), 20 * card.twipsPerPixelY());
}

TEST(StencilBox, PaintPictureCombinesAndClsClears) {
  StencilBox box;
  QImage white(10, 10, QImage::Format_RGB32);
  white.fill(Qt::white);
  box.setPicture(white);
  // Ten units across ten pixels make one unit a pixel, so the ink placed at 2, 2 covers pixel 3, 3
  // and does not reach 8, 8.
  box.setScaleWidth(10);
  box.setScaleHeight(10);
  QImage ink(4, 4, QImage::Format_RGB32);
  ink.fill(QColor(0, 0, 255));
  // The bits of ink and surface are combined with AND: blue on white stays blue.
  ASSERT_TRUE(box.PaintPicture(ink, 2, 2, {}, {}, {}, {}, {}, {}, kSrcAnd));
  EXPECT_EQ(box.Image().pixelColor(3, 3), QColor(0, 0, 255));
  EXPECT_EQ(box.Image().pixelColor(8, 8), QColor(Qt::white));
  // An unknown operation code and a null picture are both refused with false.
  EXPECT_FALSE(box.PaintPicture(ink, 0, 0, {}, {}, {}, {}, {}, {}, 0x12345678u));
  EXPECT_FALSE(box.PaintPicture(QImage(), 0, 0));
  // Only what was drawn goes away; the white picture underneath stays.
  box.Cls();
  EXPECT_EQ(box.Image().pixelColor(3, 3), QColor(Qt::white));
}

TEST(StencilBox, KeyCodesAreTheWindowsOnes) {
  // Function keys count up from 112, so F10 is 112 + 9. Letters have the code of their capital, 89
  // for Y. Qt's own numbers for F1 and Escape are different, so they need translating.
  EXPECT_EQ(windowsKeyCode(Qt::Key_F1), 112);
  EXPECT_EQ(windowsKeyCode(Qt::Key_F10), 121);
  EXPECT_EQ(windowsKeyCode(Qt::Key_Y), 89);
  EXPECT_EQ(windowsKeyCode(Qt::Key_Escape), 27);
}
