#include "table_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "card_face.h"
#include "paint_kit.h"
#include "rng.h"
#include "suit_symbols.h"

namespace artgen {

QImage renderScoreCard() {
  const int W = kScoreCardW, H = kScoreCardH;
  // The white around the card is replaced by the table when it is shown,
  // so the card itself has no pure white and a black outline.
  QImage image(W, H, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  setupPainter(p);
  const QRectF card(4, 4, W - 9, H - 9);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(card.translated(2, 2));
  // The outline is drawn without smoothing so that it stays pure black.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(250, 247, 232));
  p.drawRect(card.toRect());
  p.setRenderHint(QPainter::Antialiasing, true);
  // A printed heading band and the ruled lines the totals are written on.
  p.fillRect(QRectF(card.left() + 1, card.top() + 1, card.width() - 2, 30), QColor(200, 60, 50));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(252, 240, 220));
  p.drawPath(emText(Face::SerifBold, "SKAT", W / 2.0, card.top() + 16, 18));
  p.setPen(QPen(QColor(160, 190, 230), 1));
  for (double y = 54; y < H - 12; y += 16) p.drawLine(QPointF(card.left() + 6, y), QPointF(card.right() - 6, y));
  p.setPen(QPen(QColor(230, 150, 150), 1));
  for (double x : {70.0, 118.0, 166.0}) p.drawLine(QPointF(x, 40), QPointF(x, H - 12));
  p.end();
  // No card pixel may be pure white; the outline stays black.
  for (int y = 0; y < H; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 6; x < W - 6; ++x) {
      if (y > 5 && y < H - 6 && (line[x] & 0xFFFFFFu) == 0xFFFFFFu) line[x] = qRgb(250, 247, 232);
    }
  }
  return finished(image);
}

QImage renderEndOfHand(const QString& title) {
  const int W = kEndOfHandW, H = kEndOfHandH;
  QImage image(W, H, QImage::Format_RGB32);
  for (int y = 0; y < H; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < W; ++x) {
      const double v = (0.75 + 0.35 * (1 - double(y) / H)) * (0.94 + 0.08 * latticeValue(x, y, 801));
      line[x] = qRgb(int(12 * v), int(70 * v), int(40 * v));
    }
  }
  QPainter p(&image);
  setupPainter(p);
  // The tricks of the hand gathered in two piles, and the last card turned up.
  Rng rng(802);
  for (int pile = 0; pile < 2; ++pile) {
    for (int i = 0; i < 5; ++i) {
      p.save();
      p.translate(70 + pile * 190 + rng.range(-4, 4), 92 + rng.range(-3, 3));
      p.rotate(rng.range(-12, 12));
      p.setPen(QPen(QColor(60, 60, 70), 1));
      p.setBrush(QColor(28, 52, 132));
      p.drawRoundedRect(QRectF(-26, -36, 52, 72), 4, 4);
      p.setPen(QPen(QColor(250, 250, 250), 2));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(-23, -33, 46, 66), 3, 3);
      p.restore();
    }
  }
  p.save();
  p.translate(165, 88);
  p.rotate(6);
  p.drawImage(QPointF(-26, -36), maskToAlpha(renderCardFace(Design::French, 14, 4, 53, 73), kCardMaskRgb));
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 200, 80));
  p.drawPath(emText(Face::SerifBold, title, W / 2.0, 24, 22, W - 20));
  p.end();
  return finished(image);
}

QImage renderPocket(const CardSetLayout& set) {
  const int W = set.cardW + 6, H = kPocketH;
  QImage image(W, H, QImage::Format_RGB32);
  // A dark slit in the table, lit from above: the far lip is in shadow,
  // the near lip catches the light. The end pieces round it off.
  static const QRgb rows[kPocketH] = {qRgb(40, 40, 40), qRgb(10, 10, 10), qRgb(0, 0, 0),      qRgb(0, 0, 0),
                                      qRgb(14, 14, 14), qRgb(70, 70, 70), qRgb(150, 150, 150)};
  for (int y = 0; y < H; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < W; ++x) line[x] = rows[y];
  }
  // Rounded ends: the outer columns of the end pieces are mostly table
  // colour, filled in by the program; here they fade to the lip colours.
  for (int y = 0; y < H; ++y) {
    const int edge = (y == 0 || y == H - 1) ? 3 : (y == 1 || y == H - 2) ? 2 : 1;
    for (int x = 0; x < edge; ++x) {
      reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgb(90, 90, 90);
      reinterpret_cast<QRgb*>(image.scanLine(y))[W - 1 - x] = qRgb(90, 90, 90);
    }
  }
  return finished(image);
}

QImage renderAcceptUpTo() {
  const int W = kAcceptUpToW, H = kAcceptUpToH;
  QImage image(W, H, QImage::Format_RGB32);
  QPainter p(&image);
  setupPainter(p);
  QLinearGradient g(0, 0, 0, H);
  g.setColorAt(0, QColor(150, 30, 40));
  g.setColorAt(1, QColor(70, 10, 20));
  p.fillRect(image.rect(), g);
  // A faint row of suit signs behind the white text.
  for (int i = 0; i < 8; ++i) {
    p.setOpacity(0.16);
    drawSuit(p, Design::French, i % 4 + 1, QPointF(18 + i * 36, H / 2.0), 26);
  }
  p.setOpacity(1);
  p.setPen(QPen(QColor(230, 190, 80), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(2, 2, W - 4, H - 4), 8, 8);
  p.end();
  return finished(image);
}

QImage renderSaveLoad() {
  const int W = kSaveLoadW, H = kSaveLoadH;
  QImage image(W, H, QImage::Format_RGB32);
  QPainter p(&image);
  setupPainter(p);
  QLinearGradient g(0, 0, W, H);
  g.setColorAt(0, QColor(20, 60, 90));
  g.setColorAt(1, QColor(10, 30, 50));
  p.fillRect(image.rect(), g);
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 8; ++col) {
      p.setOpacity(0.08);
      drawSuit(p, Design::French, (row + col) % 4 + 1, QPointF(18 + col * 36 + (row % 2) * 18, 20 + row * 38), 20);
    }
  }
  p.setOpacity(1);
  p.setPen(QPen(QColor(200, 170, 90), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, W - 3, H - 3));
  p.end();
  return finished(image);
}

QImage renderCloseCross() {
  const int S = kCrossSize;
  QImage image(S, S, QImage::Format_RGB32);
  QPainter p(&image);
  setupPainter(p);
  p.fillRect(image.rect(), QColor(180, 30, 30));
  p.setPen(QPen(QColor(120, 10, 10), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, S - 1, S - 1));
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4.5, 4.5), QPointF(S - 4.5, S - 4.5));
  p.drawLine(QPointF(S - 4.5, 4.5), QPointF(4.5, S - 4.5));
  p.end();
  return finished(image);
}

}  // namespace artgen
