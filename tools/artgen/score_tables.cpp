/*
 * Paints one table of Skat game values from layout fractions, a ScoreGrid and the two text helpers
 * below. The grid supplies every column edge and row top: rows 0 to 3 are the suit games, row 4 is
 * Grand and row 5 holds the Null games. Backgrounds of the suit and Grand rows go down before
 * their text, and the ruled lines follow. The helpers leave their own brush and no pen on the
 * painter, so shapes drawn after them must set both again.
 */
#include "score_tables.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "layout.h"
#include "paint_kit.h"
#include "suit_symbols.h"

namespace artgen {
namespace {

const QColor kInk(40, 30, 20);
const QColor kRule(150, 120, 80);

// Here `h` is the em size handed to emText, not the height of the ink. The capitals are centred on
// `cy`, so numbers and words given the same `cy` line up whatever letters they contain.
void text(QPainter& p, Face face, const QString& s, double cx, double cy, double h, const QColor& colour,
          double maxWidth = 0) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(emText(face, s, cx, cy, h, maxWidth));
}

// Text whose baseline starts at (x, y), letters `size` pixels high (em);
// `maxWidth` (when above 0) makes the letters smaller until the text fits.
void leftText(QPainter& p, Face face, const QString& s, double x, double y, double size, const QColor& colour,
              double maxWidth = 0) {
  QPainterPath path = textPath(face, s, size);
  // The right edge is measured from the text's origin, so the small gap before the first letter
  // counts as width too. A name 80 pixels wide at size 13 with room for 60 is drawn again at 13 *
  // 60 / 80 = 9.75, smaller in both directions and not squeezed.
  const double width = path.boundingRect().right();
  if (maxWidth > 0 && width > maxWidth) path = textPath(face, s, size * maxWidth / width);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path.translated(x, y));
}

}  // namespace

// `variant` is added to the first multiplier: 0 gives columns 2 to 5 and 1 gives 3 to 6. The same
// offset feeds the heads and the products, so the two must change together.
QImage renderScoreTable(bool german, int variant) {
  const int W = kScoreTableW, H = kScoreTableH;
  const ScoreGrid grid;
  QImage image(W, H, QImage::Format_RGB32);
  // This grey stays visible wherever the card does not reach the picture's edge.
  image.fill(QColor(90, 90, 90));
  QPainter p(&image);
  setupPainter(p);

  // The card of the table: its frame follows the window's outline.
  const QRectF card(0.016 * W, 1, 0.973 * W - 0.016 * W, 0.951 * H - 1);
  QLinearGradient paper(0, 0, 0, H);
  paper.setColorAt(0, QColor(252, 246, 226));
  paper.setColorAt(1, QColor(240, 228, 196));
  p.setPen(QPen(QColor(120, 80, 40), 2));
  p.setBrush(paper);
  // The pen is 2 pixels wide and centred on its path, so moving the path in by 1 makes the frame's
  // outer edge meet the card's edge.
  p.drawRect(card.adjusted(1, 1, -1, -1));
  p.setPen(QPen(QColor(200, 160, 90), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(card.adjusted(4, 4, -4, -4));

  // Title, in the strip by which the window is dragged.
  text(p, Face::SerifBold, german ? "Skat-Spielwerte" : "Skat game values", W / 2.0, 0.07 * H, 22, QColor(120, 30, 30));

  // The corner that switches to the other columns.
  const QRectF corner(card.left() + 6, 0.15 * H, grid.originX - card.left() - 12, grid.originY - 0.15 * H - 4);
  p.setPen(QPen(kRule, 1));
  p.setBrush(QColor(255, 250, 235));
  p.drawRoundedRect(corner, 4, 4);
  // The corner names the range of the opposite table: variant 0 shows 3 .. 6, any other variant
  // shows 2 .. 5.
  const int other = variant == 0 ? 3 : 2;
  text(p, Face::Sans, german ? "Klick hier:" : "click here:", corner.center().x(), corner.top() + corner.height() * 0.3,
       11, kInk);
  text(p, Face::SansBold,
       QString::fromUtf16(u"\u00D7") + QString::number(other) + " .. " + QString::fromUtf16(u"\u00D7") +
           QString::number(other + 3),
       corner.center().x(), corner.top() + corner.height() * 0.7, 13, QColor(30, 60, 150));

  // Column heads: the multiplier and the matadors it stands for.
  for (int c = 0; c < 4; ++c) {
    // The head shows m and the line below it m - 1 matadors. For variant 0 the first column has m
    // = 2, hence "1 matador", the one case that needs the English singular.
    const int m = c + variant + 2;
    const double cx = grid.columnLeft(c) + grid.cellW / 2;
    text(p, Face::SerifBold, QString::fromUtf16(u"\u00D7") + QString::number(m), cx, 0.165 * H, 18,
         QColor(120, 30, 30));
    const QString matadors =
        german ? QString("mit/ohne %1").arg(m - 1) : QString(m == 2 ? "%1 matador" : "%1 matadors").arg(m - 1);
    text(p, Face::Sans, matadors, cx, grid.originY - 9, 11, kInk, grid.cellW - 6);
  }

  // Suit games and Grand.
  static const char* english[] = {"diamonds", "hearts", "spades", "clubs"};
  static const char* deutsch[] = {"Karo", "Herz", "Pik", "Kreuz"};
  const int base[5] = {9, 10, 11, 12, 24};
  // The base values stand centred just before the grid; the suit names end
  // a few pixels left of the widest of them (two digits, some 14 pixels).
  const double baseCentre = grid.originX - 12;
  // The names start 26 pixels inside the card. Their room ends 7 pixels (half a two-digit number)
  // plus a gap of 5 before the centre of the base values, and leftText shrinks a longer name to
  // fit.
  const double nameRoom = baseCentre - 7 - 5 - (card.left() + 26);
  for (int row = 0; row < 5; ++row) {
    const double top = grid.rowTop(row);
    const QRectF rowRect(card.left() + 6, top, grid.columnLeft(4) - card.left() - 6, grid.cellH);
    // The band is translucent, so the paper's gradient still shows through it.
    if (row % 2 == 0 || row == 4) p.fillRect(rowRect, QColor(236, 222, 186, 150));
    const double cy = top + grid.cellH / 2;
    if (row < 4) {
      // Suits are numbered from 1 in the order of the name arrays and of `base`, so row + 1 picks
      // the matching symbol. Reordering one of these lists means reordering them all.
      drawSuit(p, Design::French, row + 1, QPointF(card.left() + 16, cy), 13);
      leftText(p, Face::Sans, german ? deutsch[row] : english[row], card.left() + 26, cy + 4.5, 13, kInk, nameRoom);
    } else {
      leftText(p, Face::SansBold, "Grand", card.left() + 12, cy + 4.5, 13, kInk);
    }
    text(p, Face::Sans, QString::number(base[row]), baseCentre, cy, 10, QColor(110, 90, 70));
    for (int c = 0; c < 4; ++c) {
      // For example, diamonds in the first column of variant 0 give 2 * 9 = 18, and Grand in the
      // last column of variant 1 gives 6 * 24 = 144.
      const int value = (c + variant + 2) * base[row];
      text(p, Face::SansBold, QString::number(value), grid.columnLeft(c) + grid.cellW / 2, cy, 15,
           row == 4 ? QColor(30, 60, 150) : kInk);
    }
  }
  // Grid lines of the suit rows and of Grand.
  p.setPen(QPen(kRule, 1));
  // Four columns need five lines, so columnLeft(4) serves as the right edge of the grid. Each line
  // is drawn in three pieces, which keeps any space rowTop leaves before Grand and before Null
  // free of lines.
  for (int c = 0; c <= 4; ++c) {
    const double x = grid.columnLeft(c);
    p.drawLine(QPointF(x, grid.originY), QPointF(x, grid.rowTop(3) + grid.cellH));
    p.drawLine(QPointF(x, grid.rowTop(4)), QPointF(x, grid.rowTop(4) + grid.cellH));
    p.drawLine(QPointF(x, grid.rowTop(5)), QPointF(x, grid.rowTop(5) + grid.cellH));
  }
  // These lines assume that the four suit rows follow one another from originY without gaps, each
  // cellH high.
  for (int r = 0; r <= 4; ++r) {
    const double y = grid.originY + r * grid.cellH;
    p.drawLine(QPointF(card.left() + 6, y), QPointF(grid.columnLeft(4), y));
  }
  // Grand and Null take their top and bottom lines from rowTop, since they need not continue the
  // even spacing of the suit rows.
  for (int row : {4, 5}) {
    p.drawLine(QPointF(card.left() + 6, grid.rowTop(row)), QPointF(grid.columnLeft(4), grid.rowTop(row)));
    p.drawLine(QPointF(card.left() + 6, grid.rowTop(row) + grid.cellH),
               QPointF(grid.columnLeft(4), grid.rowTop(row) + grid.cellH));
  }

  // The Null games, with their own heads.
  static const char* nullHeads[] = {"Null", "Hand", "Ouvert", "Ouvert Hand"};
  for (int c = 0; c < 4; ++c) {
    text(p, Face::SansBold, nullHeads[c], grid.columnLeft(c) + grid.cellW / 2, grid.rowTop(5) - 10, 11,
         QColor(120, 30, 30), grid.cellW - 6);
  }
  const double nullY = grid.rowTop(5) + grid.cellH / 2;
  p.fillRect(QRectF(card.left() + 6, grid.rowTop(5), grid.columnLeft(4) - card.left() - 6, grid.cellH),
             QColor(236, 222, 186, 150));
  leftText(p, Face::SansBold, "Null", card.left() + 12, nullY + 4.5, 13, kInk);
  // Null values do not depend on the multiplier, so both variants print the same ones.
  const int nullValues[3] = {23, 35, 46};
  for (int c = 0; c < 3; ++c) {
    text(p, Face::SansBold, QString::number(nullValues[c]), grid.columnLeft(c) + grid.cellW / 2, nullY, 15, kInk);
  }
  // The last cell holds two numbers: "59" moves 8 pixels left of the centre to make room for the
  // smaller "(69)" on its right.
  text(p, Face::SansBold, "59", grid.columnLeft(3) + grid.cellW / 2 - 8, nullY, 15, kInk);
  text(p, Face::Sans, "(69)", grid.columnLeft(3) + grid.cellW / 2 + 18, nullY + 1, 10, QColor(110, 90, 70));

  // How the multiplier grows.
  const QString note1 = german ? QString::fromUtf16(u"Multiplikator = Spitzen + 1, dazu je +1 f\u00FCr")
                               : QString("multiplier = matadors + 1, and one more for");
  const QString note2 = german ? QString("Hand, Schneider, Schwarz und jede Ansage")
                               : QString("Hand, Schneider, Schwarz and each announcement");
  text(p, Face::Sans, note1, W / 2.0, 0.865 * H, 11, kInk);
  text(p, Face::Sans, note2, W / 2.0, 0.905 * H, 11, kInk);
  // Painting has to end before the image is handed on to be copied.
  p.end();
  return finished(image);
}

}  // namespace artgen
