/*
 * Composes the menu background, the splash picture and the icon from painted shapes, card faces
 * and text. The first two share title and drawFan and end as RGB32 images; the icon keeps its
 * transparency and draws its own plain cards. Positions are mostly fixed in pixels, so a new
 * picture size would move the background and the rim but not the things placed on them. Later
 * drawing lies over earlier, which fixes the order of the calls.
 */
#include "menu_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "card_face.h"
#include "layout.h"
#include "paint_kit.h"
#include "rng.h"
#include "suit_symbols.h"

namespace artgen {
namespace {

// Green baize with a soft light in the middle, drawn pixel by pixel.
QImage baize(int w, int h, std::uint32_t seed) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / w, dy = (y - h / 2.0) / h;
      // dx and dy run from -0.5 to about 0.5, so light falls from 1.15 in the middle to 1.15 - 0.9
      // * 0.5 = 0.7 in the corners. With a fuzz of 1 the green goes from 110 down to 67.
      const double light = 1.15 - 0.9 * (dx * dx + dy * dy);
      const double fuzz = 0.93 + 0.1 * latticeValue(x, y, seed);
      const double v = light * fuzz;
      line[x] = qRgb(std::clamp(int(14 * v), 0, 255), std::clamp(int(96 * v), 0, 255), std::clamp(int(52 * v), 0, 255));
    }
  }
  return image;
}

// A fan of cards held at `pivot`, spread over `spread` degrees.
void drawFan(QPainter& p, QPointF pivot, const std::vector<std::pair<int, int>>& cards, Design design, int w, int h,
             double spread) {
  const int n = int(cards.size());
  for (int i = 0; i < n; ++i) {
    // Four cards over 36 degrees stand at -18, -6, 6 and 18. A single card stands upright, which
    // also avoids dividing by n - 1 = 0; with an empty list the loop does not run.
    const double angle = n > 1 ? -spread / 2 + spread * i / (n - 1) : 0;
    // Pixels in the mask colour become transparent here; otherwise they would be painted over the
    // table and the cards below.
    const QImage face = maskToAlpha(renderCardFace(design, cards[i].first, cards[i].second, w, h), kCardMaskRgb);
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(-w / 2.0 + 4, -h + 4 + h * 0.15, w, h), 8, 8);
    // The pivot lies 15 percent of the height above the card's lower edge: for h = 154 the card
    // reaches from y -130.9 to 23.1.
    p.drawImage(QPointF(-w / 2.0, -h + h * 0.15), face);
    p.restore();
  }
}

// The shadow is a thick dark outline alone, shifted right and down by em / 30 and em / 20; the
// filled letters then go over it. Pen and brush are left changed.
void title(QPainter& p, const QString& text, QPointF centre, double em, const QColor& fill) {
  const QPainterPath path = emText(Face::SerifBold, text, centre.x(), centre.y(), em);
  p.setPen(QPen(QColor(0, 0, 0, 140), em / 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path.translated(em / 30, em / 20));
  QLinearGradient g(0, centre.y() - em / 2, 0, centre.y() + em / 2);
  g.setColorAt(0, fill.lighter(140));
  g.setColorAt(1, fill.darker(120));
  p.setPen(QPen(QColor(60, 30, 10), em / 40));
  p.setBrush(g);
  p.drawPath(path);
}

}  // namespace

QImage renderMenuBackground() {
  const int W = kMenuPictureW, H = kMenuPictureH;
  QImage image = baize(W, H, 701);
  QPainter p(&image);
  setupPainter(p);
  // A wooden rim round the table.
  p.setPen(QPen(QColor(70, 36, 14), 14));
  p.setBrush(Qt::NoBrush);
  // A pen of 14 centred 7 pixels in covers the outermost 14 pixels; the next rectangle marks its
  // inner edge.
  p.drawRect(QRectF(7, 7, W - 14, H - 14));
  p.setPen(QPen(QColor(150, 96, 48), 2));
  p.drawRect(QRectF(14, 14, W - 28, H - 28));
  // The buttons stand in the middle band; the cards lie either side of it.
  title(p, "Skat", QPointF(132, 92), 76, QColor(230, 180, 60));
  drawFan(p, QPointF(132, 470), {{11, 4}, {11, 3}, {11, 2}, {11, 1}}, Design::French, 112, 154, 36);
  drawFan(p, QPointF(614, 300), {{14, 4}, {14, 3}, {14, 2}, {14, 1}}, Design::French, 112, 154, 36);
  // A score pad and the name of the maker on the right.
  p.save();
  p.translate(606, 550);
  p.rotate(-6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRect(QRectF(-62, -78, 132, 164));
  p.setBrush(QColor(250, 246, 228));
  p.drawRect(QRectF(-66, -82, 132, 164));
  p.setPen(QPen(QColor(150, 180, 225), 1));
  for (int i = 0; i < 9; ++i) p.drawLine(QPointF(-58, -50 + i * 15), QPointF(58, -50 + i * 15));
  p.setPen(QPen(QColor(220, 90, 90), 1));
  p.drawLine(QPointF(-20, -70), QPointF(-20, 78));
  p.drawLine(QPointF(20, -70), QPointF(20, 78));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 90));
  p.drawPath(emText(Face::SerifItalic, "Brindle", 0, -66, 16));
  static const char* scores[] = {"24", "-36", "48", "23", "-18", "96"};
  for (int i = 0; i < 6; ++i) {
    // i % 3 picks the column and i / 3 the row: i = 4 gives x 0 and y -17.
    p.drawPath(emText(Face::SerifItalic, scores[i], (i % 3 - 1) * 40, -32 + (i / 3) * 15, 11));
  }
  p.restore();
  // A pencil across the pad.
  p.save();
  p.translate(600, 600);
  p.rotate(-38);
  p.setPen(QPen(QColor(60, 40, 10), 1));
  p.setBrush(QColor(240, 190, 40));
  p.drawRect(QRectF(-70, -5, 120, 10));
  p.setBrush(QColor(230, 200, 160));
  QPolygonF tip;
  tip << QPointF(50, -5) << QPointF(70, 0) << QPointF(50, 5);
  p.drawPolygon(tip);
  p.setBrush(QColor(230, 120, 130));
  p.drawRect(QRectF(-82, -5, 12, 10));
  p.restore();
  p.end();
  return finished(image);
}

QImage renderSplash() {
  const int W = kSplashW, H = kSplashH;
  QImage image(W, H, QImage::Format_RGB32);
  QPainter p(&image);
  setupPainter(p);
  QLinearGradient sky(0, 0, 0, H);
  sky.setColorAt(0, QColor(16, 40, 90));
  sky.setColorAt(1, QColor(8, 70, 60));
  p.fillRect(image.rect(), sky);
  // A sun in the corner round which the splash screen draws its coloured ring.
  const QPointF sun(5700 / 15.0, 596 / 15.0);
  QRadialGradient glow(sun, 24);
  glow.setColorAt(0, QColor(255, 240, 180));
  glow.setColorAt(1, QColor(240, 170, 40));
  p.setPen(QPen(QColor(120, 70, 10), 1.5));
  p.setBrush(glow);
  p.drawEllipse(sun, 19, 19);
  drawSuit(p, Design::French, 2, sun, 18);
  title(p, "Skat", QPointF(160, 92), 96, QColor(235, 185, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 235, 240));
  p.drawPath(emText(Face::SerifItalic, "from Brindle Software", 160, 160, 20));
  drawFan(p, QPointF(398, 330), {{11, 4}, {11, 3}, {11, 2}, {11, 1}}, Design::French, 85, 116, 40);
  // drawFan restores the painter, so the NoPen set before it still holds for the captions.
  p.setBrush(QColor(190, 200, 210));
  p.drawPath(emText(Face::Sans, "Skat for one player against the computer", 145, 250, 12));
  p.drawPath(emText(Face::Sans, "English, French and German cards", 145, 272, 12));
  p.end();
  return finished(image);
}

QImage renderIcon() {
  const int S = kIconSize;
  QImage image = blankArgb(S, S);
  QPainter p(&image);
  setupPainter(p);
  auto card = [&](double angle, QPointF at, int suit, const QString& index) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    const QRectF r(-15, -21, 30, 42);
    p.setPen(QPen(QColor(60, 60, 70), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 3.5, 3.5);
    drawSuit(p, Design::French, suit, QPointF(0, 3), 20);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColour(Design::French, suit));
    p.drawPath(emText(Face::SansCondensedBold, index, -9.5, -15, 10));
    p.restore();
  };
  card(-14, QPointF(24, 34), 4, "J");
  card(12, QPointF(40, 32), 2, "A");
  p.end();
  // finished() would drop the alpha channel, so format and resolution are set here by hand; 3780
  // dots per metre is about 96 per inch.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  out.setDotsPerMeterX(3780);
  out.setDotsPerMeterY(3780);
  return out;
}

}  // namespace artgen
