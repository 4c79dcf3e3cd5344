#include "ui/card_pictures.h"

#include <QFile>

namespace skat::ui {

CardSizeOption cardSizeOption(int sizeBits) {
  switch ((sizeBits >> 2) & 3) {
    case 1: return CardSizeOption::ExtraLarge;
    case 2: return CardSizeOption::ExtraSmall;
    default: return CardSizeOption::Standard;
  }
}

const sheets::CardSetLayout& cardSetFor(StandardSize size, CardSizeOption cardSize) {
  // Sets by index: 0 "64", 1 "8", 2 "1", 3 "12", 4 "16".
  static constexpr int kSetFor[5][3] = {
      // standard, EXTRA LARGE, extra small
      {0, 1, 0},  // 640x480
      {1, 2, 0},  // 800x600
      {2, 3, 1},  // 1024x768
      {3, 4, 2},  // 1280x1024
      {4, 4, 3},  // 1600x1200
  };
  return sheets::kCardSets[static_cast<std::size_t>(kSetFor[static_cast<int>(size)][static_cast<int>(cardSize)])];
}

std::string cardSheetFile(const sheets::CardSetLayout& set, int cardFaces) {
  const int design = cardFaces < 0 || cardFaces > 2 ? 0 : cardFaces;
  return sheets::cardSheetName(set, sheets::kDesigns[static_cast<std::size_t>(design)]);
}

namespace {

QImage loadSheet(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  // A sheet is a few megabytes at most; a larger file is not one of ours.
  if (file.size() > 64 * 1024 * 1024) return {};
  QImage image;
  if (!image.loadFromData(file.readAll())) return {};
  return image.convertToFormat(QImage::Format_ARGB32);
}

QImage cut(const QImage& sheet, int x, int y, int w, int h) {
  if (sheet.isNull() || w <= 0 || h <= 0) return {};
  if (x < 0 || y < 0 || x + w > sheet.width() || y + h > sheet.height()) return {};
  return sheet.copy(x, y, w, h);
}

QImage cut(const QImage& sheet, const sheets::Rect& r) { return cut(sheet, r.x, r.y, r.w, r.h); }

}  // namespace

QImage withTransparency(const QImage& picture, QRgb maskColour) {
  if (picture.isNull()) return picture;
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] | 0xFF000000u) == maskColour) line[x] = 0;
  }
  return out;
}

CardPictures loadCardPictures(const std::string& programFolder, StandardSize size, CardSizeOption cardSize,
                              int cardFaces) {
  CardPictures pictures;
  const sheets::CardSetLayout& set = cardSetFor(size, cardSize);
  pictures.set = &set;

  const QImage markers = loadSheet(programFolder + "4.crd");
  pictures.markerSheetLoaded = !markers.isNull();
  pictures.senior = cut(markers, set.marker[0]);
  pictures.junior = cut(markers, set.marker[1]);

  const QImage sheet = loadSheet(programFolder + cardSheetFile(set, cardFaces));
  pictures.cardSheetLoaded =
      !sheet.isNull() && sheet.width() >= set.sheetWidth() && sheet.height() >= set.sheetHeight();
  if (!pictures.cardSheetLoaded) return pictures;
  pictures.back = cut(sheet, set.back);
  pictures.leftBack = cut(sheet, set.leftBack);
  pictures.rightBack = cut(sheet, set.rightBack);
  pictures.forwardIcon = cut(sheet, set.forwardIcon);
  pictures.backIcon = cut(sheet, set.backIcon);
  pictures.stopIcon = cut(sheet, set.stopIcon);
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 7; rank <= 14; ++rank) {
      const int card = rank + 8 * suit - 14;
      pictures.faces[static_cast<std::size_t>(card)] = cut(sheet, sheets::faceRect(set, sheets::faceIndex(rank, suit)));
    }
  }
  // The small suit symbols lie side by side in the sheet's suit order
  // (spades, clubs, diamonds, hearts).
  for (int i = 0; i < 4; ++i) {
    const auto suit = static_cast<std::size_t>(sheets::kSheetSuitOrder[static_cast<std::size_t>(i)]);
    pictures.handsSymbols[suit] =
        cut(sheet, set.handsX + i * set.handsSymbol, set.handsY, set.handsSymbol, set.handsSymbol);
    pictures.dialogSymbols[suit] =
        cut(sheet, set.dialogX + i * set.dialogSymbol, set.dialogY, set.dialogSymbol, set.dialogSymbol);
  }
  return pictures;
}

}  // namespace skat::ui
