/*
 * Puts all pictures of one card set on a single sheet, with every position and size taken from the
 * set's layout. Each sprite is rendered at exactly the size of its rectangle and copied there
 * without scaling. What lies between the sprites keeps the card mask colour the sheet is filled
 * with first.
 */
#include "card_sheet.h"

#include <QPainter>

#include "card_back.h"
#include "card_face.h"
#include "paint_kit.h"
#include "suit_symbols.h"

namespace artgen {
namespace {

// Copies pixel for pixel from the sprite's top left corner, so the sprite must be at least as
// large as `at`.
void place(QPainter& p, const QImage& sprite, const Rect& at) {
  p.drawImage(QPoint(at.x, at.y), sprite, QRect(0, 0, at.w, at.h));
}

}  // namespace

QImage renderCardSheet(const CardSetLayout& set, Design design) {
  QImage sheet(set.sheetWidth(), set.sheetHeight(), QImage::Format_RGB32);
  sheet.fill(QColor(QRgb(kCardMaskRgb)));
  QPainter p(&sheet);
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 7; rank <= 14; ++rank) {
      const Rect r = faceRect(set, faceIndex(rank, suit));
      place(p, renderCardFace(design, rank, suit, r.w, r.h), r);
    }
  }
  place(p, renderCardBack(BackKind::Top, set.back.w, set.back.h), set.back);
  place(p, renderCardBack(BackKind::Left, set.leftBack.w, set.leftBack.h), set.leftBack);
  place(p, renderCardBack(BackKind::Right, set.rightBack.w, set.rightBack.h), set.rightBack);
  place(p, renderReplayIcon(ReplayIcon::Forward, set.forwardIcon.w, set.forwardIcon.h), set.forwardIcon);
  place(p, renderReplayIcon(ReplayIcon::Back, set.backIcon.w, set.backIcon.h), set.backIcon);
  place(p, renderReplayIcon(ReplayIcon::Stop, set.stopIcon.w, set.stopIcon.h), set.stopIcon);
  for (int i = 0; i < 4; ++i) {
    // Both symbol rows follow the sheet's own suit order, not 1 to 4, and symbol i starts i symbol
    // widths from the row's left end.
    const int suit = kSheetSuitOrder[i];
    const int hs = set.handsSymbol;
    place(p, suitSymbolImage(design, suit, hs), {set.handsX + i * hs, set.handsY, hs, hs});
    const int ds = set.dialogSymbol;
    place(p, suitSymbolImage(design, suit, ds), {set.dialogX + i * ds, set.dialogY, ds, ds});
  }
  p.end();
  return finished(sheet);
}

}  // namespace artgen
