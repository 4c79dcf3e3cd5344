/*
 * Paints a complete card face from a design, a rank and a suit. After the paper is drawn in
 * pixels, the painter is scaled so that the card is 100 units wide, and the helpers for indices,
 * pips and aces work in those units whatever the final size. The height in units follows from the
 * card's proportions and is passed along as `cardH`. Court figures and suit signs come from other
 * modules, and the finished image is flattened on the card mask colour.
 */
#include "card_face.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

#include "court_figure.h"
#include "paint_kit.h"
#include "suit_symbols.h"

namespace artgen {
namespace {

struct Pip {
  double column;  // -1 left, 0 middle, 1 right
  double row;     // 0 top .. 1 bottom of the pip field
};

// Places the pips in relative positions, so one table serves every design and card height. Ranks
// other than 7 to 10 give an empty list.
std::vector<Pip> pipLayout(int rank) {
  std::vector<Pip> pips;
  // Adds a left and right pair per row. Rank 9 has four such rows for eight pips, and one in the
  // middle makes nine.
  auto side = [&](std::initializer_list<double> rows) {
    for (double r : rows) {
      pips.push_back({-1, r});
      pips.push_back({1, r});
    }
  };
  switch (rank) {
    case 7:
      side({0, 0.5, 1});
      pips.push_back({0, 0.25});
      break;
    case 8:
      side({0, 0.5, 1});
      pips.push_back({0, 0.25});
      pips.push_back({0, 0.75});
      break;
    case 9:
      side({0, 1.0 / 3, 2.0 / 3, 1});
      pips.push_back({0, 0.5});
      break;
    case 10:
      side({0, 1.0 / 3, 2.0 / 3, 1});
      pips.push_back({0, 1.0 / 6});
      pips.push_back({0, 5.0 / 6});
      break;
    default: break;
  }
  return pips;
}

QColor paperOf(Design design) {
  return design == Design::TraditionalGerman ? QColor(253, 247, 230) : QColor(255, 255, 255);
}

// Draws the rank with the suit sign below it in the top left corner. The caller turns the painter
// to get the opposite corner.
void drawIndex(QPainter& p, Design design, int rank, int suit, double unitsPerPixel) {
  // The index is 14 units high but at least 8 pixels. On a card 40 pixels wide a pixel is 2.5
  // units, so it grows to 20 units; at 85 pixels the 14 units already suffice. The suit sign
  // follows the same rule with 6 pixels.
  const double inkH = std::max(14.0, 8.0 * unitsPerPixel);
  const double symbol = std::max(10.5, 6.0 * unitsPerPixel);
  const double cx = 9.8;
  const double top = 4.6;
  const QPainterPath text =
      centredText(Face::SansCondensedBold, rankIndex(design, rank), cx, top + inkH / 2, inkH, 15.5);
  p.setPen(Qt::NoPen);
  p.setBrush(suitColour(design, suit));
  p.drawPath(text);
  drawSuit(p, design, suit, QPointF(cx, top + inkH + 2.2 + symbol / 2), symbol);
}

void drawPips(QPainter& p, Design design, int rank, int suit, double cardH) {
  const double size = design == Design::TraditionalGerman ? 18.5 : 17.5;
  const double top = 21, bottom = cardH - 21;
  for (const Pip& pip : pipLayout(rank)) {
    // The outer columns fall at 30.5 and 69.5. On an 85 x 116 card `cardH` is about 136.5, so the
    // rows run from 21 to 115.5 and row 0.5 is the exact middle.
    const QPointF at(50 + pip.column * 19.5, top + pip.row * (bottom - top));
    // Pips below the middle are drawn with the last argument set, as the lower sign of the Daus
    // is. A pip at exactly 0.5 counts as upper.
    drawSuit(p, design, suit, at, size, pip.row > 0.5);
  }
}

void drawAce(QPainter& p, Design design, int suit, double cardH) {
  const double cy = cardH / 2;
  if (design == Design::TraditionalGerman) {
    // The Daus: two large signs over an oval cartouche.
    p.setPen(QPen(QColor(170, 120, 40), 0.9));
    p.setBrush(QColor(246, 232, 196));
    p.drawEllipse(QPointF(50, cy), 30, 44);
    p.setPen(QPen(QColor(170, 120, 40), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, cy), 27, 41);
    // The signs lie at equal distances on opposite sides of the centre, so the card looks the same
    // from both ends.
    drawSuit(p, design, suit, QPointF(41, cy - 16), 30);
    drawSuit(p, design, suit, QPointF(59, cy + 16), 30, true);
    return;
  }
  if (design == Design::French && suit == 3) {
    // The ace of spades is the ornate one.
    p.setPen(QPen(QColor(22, 22, 26), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, cy + 2), 31, 31);
    p.drawEllipse(QPointF(50, cy + 2), 28.5, 28.5);
    drawSuit(p, design, suit, QPointF(50, cy), 46);
    // A fine white line inside the big spade.
    p.save();
    p.setClipRect(QRectF(0, 0, 100, cy + 14));
    p.setPen(QPen(QColor(255, 255, 255), 0.9));
    p.setBrush(Qt::NoBrush);
    // The path has its own units, 100 wide. Scaled by 0.36 it is 36 card units wide and fits
    // inside the sign of size 46. The pen shrinks too, from 0.9 to about 0.32 units.
    p.translate(50, cy);
    p.scale(0.36, 0.36);
    QPainterPath inner;
    inner.moveTo(0, -50);
    inner.cubicTo(-16, -28, -50, -12, -50, 10);
    inner.cubicTo(-50, 26, -38, 34, -26, 34);
    inner.cubicTo(-15, 34, -7, 29, 0, 18);
    inner.cubicTo(7, 29, 15, 34, 26, 34);
    inner.cubicTo(38, 34, 50, 26, 50, 10);
    inner.cubicTo(50, -12, 16, -28, 0, -50);
    p.drawPath(inner.translated(0, -6));
    p.restore();
    return;
  }
  drawSuit(p, design, suit, QPointF(50, cy), 42);
}

}  // namespace

// Ranks up to 10 are written as numbers. Above that, 11 to 14 map to entries 0 to 3 of the
// design's letters, so a rank must not exceed 14.
QString rankIndex(Design design, int rank) {
  if (rank <= 10) return QString::number(rank);
  static const char* french[] = {"J", "Q", "K", "A"};
  static const char* modern[] = {"B", "D", "K", "A"};
  static const char* traditional[] = {"U", "O", "K", "A"};
  const int i = rank - 11;
  switch (design) {
    case Design::French: return french[i];
    case Design::ModernGerman: return modern[i];
    case Design::TraditionalGerman: return traditional[i];
  }
  return {};
}

QImage renderCardFace(Design design, int rank, int suit, int w, int h) {
  QImage image = blankArgb(w, h);
  QPainter p(&image);
  setupPainter(p);
  const double radius = std::max(2.6, w * 0.065);
  QPainterPath outline;
  outline.addRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), radius, radius);
  p.setPen(QPen(QColor(96, 96, 104), 1.0));
  p.setBrush(paperOf(design));
  p.drawPath(outline);
  p.setClipPath(outline);

  const double scale = w / 100.0;
  // Both directions use the same scale, so signs keep their shape and only the height in units
  // varies with the card set.
  const double cardH = h / scale;
  p.scale(scale, scale);
  if (design == Design::TraditionalGerman) {
    // Dividing by the scale keeps the frame at least 0.9 pixels wide on small cards.
    p.setPen(QPen(QColor(190, 150, 80), std::max(0.6, 0.9 / scale)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.6, 2.6, 94.8, cardH - 5.2), 4, 4);
  }
  const double unitsPerPixel = 1.0 / scale;
  drawIndex(p, design, rank, suit, unitsPerPixel);
  p.save();
  // Moving to the far corner and then turning by 180 degrees maps (x, y) to (100 - x, cardH - y),
  // so the same drawing lands upside down in the opposite corner.
  p.translate(100, cardH);
  p.rotate(180);
  drawIndex(p, design, rank, suit, unitsPerPixel);
  p.restore();

  if (rank <= 10) {
    drawPips(p, design, rank, suit, cardH);
  } else if (rank == 14) {
    drawAce(p, design, suit, cardH);
  } else {
    drawCourt(p, design, rank, suit, cardH);
  }
  p.end();
  return flattenOnMask(image, kCardMaskRgb);
}

}  // namespace artgen
