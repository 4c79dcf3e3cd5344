/*
 * Lays out a sample picture in two parts: the 32 cards of each design in two rows of 16, then the
 * table textures in a grid with number, name and a sample label. The total size is worked out
 * before painting, so the size formulas and the drawing positions must change together.
 */
#include "contact_sheet.h"

#include <QPainter>

#include "card_back.h"
#include "card_face.h"
#include "layout.h"
#include "paint_kit.h"
#include "textures.h"

namespace artgen {

QImage renderContactSheet() {
  const CardSetLayout& set = kCardSets[2];  // the "1" set, 85 x 116
  const int gap = 6;
  const int cardsW = 16 * (set.cardW + gap) + gap;
  const int designH = 2 * (set.cardH + gap);
  const int texCols = 10;
  // Rounds up, so a last row that is only partly filled still gets its space.
  const int texRows = (kTextureCount + texCols - 1) / texCols;
  const int texW = texCols * (2 * kTextureW + gap) + gap;
  const int width = std::max(cardsW, texW);
  // The 3 stands for the entries of kDesigns, and the 18 for the caption strip under a texture.
  const int height = gap + 3 * (designH + gap) + texRows * (kTextureH + 18 + gap) + gap;
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(0, 110, 90));
  QPainter p(&sheet);
  int y = gap;
  for (Design design : kDesigns) {
    int n = 0;
    for (int suit = 4; suit >= 1; --suit) {
      for (int rank = 7; rank <= 14; ++rank, ++n) {
        const QImage face = renderCardFace(design, rank, suit, set.cardW, set.cardH);
        // Suits 4 and 3 fill the first row and 2 and 1 the second. Card 17 goes to column 1 of the
        // second row, at x = 6 + 91 = 97.
        const int x = gap + (n % 16) * (set.cardW + gap);
        const int yy = y + (n / 16) * (set.cardH + gap);
        // Show the transparent grey as the table, as the program will.
        p.drawImage(x, yy, maskToAlpha(face, kCardMaskRgb));
      }
    }
    y += designH + gap;
  }
  int n = 0;
  for (int i = 1; i <= kTextureCount; ++i, ++n) {
    const QImage tile = renderTexture(i);
    const int x = gap + (n % texCols) * (2 * kTextureW + gap);
    const int yy = y + (n / texCols) * (kTextureH + 18 + gap);
    // Two tiles side by side show whether the edges meet.
    p.drawImage(x, yy, tile);
    p.drawImage(x + kTextureW, yy, tile);
    p.fillRect(x, yy + kTextureH, 2 * kTextureW, 18, QColor(40, 40, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(
        textPath(Face::Sans, QString::number(i) + " " + textureName(i), 12).translated(x + 4, yy + kTextureH + 14));
    // The sample word appears in black or yellow on the texture itself, which shows whether the
    // chosen text colour is readable there.
    p.setBrush(textureHasDarkText(i) ? Qt::black : Qt::yellow);
    p.drawPath(textPath(Face::SansBold, "Label", 14).translated(x + 8, yy + 20));
  }
  p.end();
  return sheet;
}

}  // namespace artgen
