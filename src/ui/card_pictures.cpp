/*
 * Turns the picture files on disk into the separate images the table draws: card faces, backs,
 * replay icons, suit symbols and the two bidding markers. loadCardPictures picks a card set for
 * the screen and card size, loads the marker sheet and then the card sheet, and cuts each picture
 * out by the set's rectangles. The two sheets can fail independently; a failed one is replaced by
 * pictures painted here in the same sizes, and the result carries a message to show. Mask colours
 * are still in the returned pictures, as withTransparency is a separate step for the caller.
 */
#include "ui/card_pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <algorithm>

namespace skat::ui {

// Only bits 2 and 3 count: 4 gives extra large, 8 extra small, and both 0 and 12 fall to standard.
// Other bits in the value are ignored.
CardSizeOption cardSizeOption(int sizeBits) {
  switch ((sizeBits >> 2) & 3) {
    case 1: return CardSizeOption::ExtraLarge;
    case 2: return CardSizeOption::ExtraSmall;
    default: return CardSizeOption::Standard;
  }
}

// The enumerators' numeric values index the table directly, so their order and the table's rows
// and columns must change together. For example, 1024x768 with extra large gives set 3. At the
// ends of the range two options share a set, as there is none smaller than 0 or larger than 4. The
// result refers to the shared table and is no copy.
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

// A design number outside 0 to 2 falls back to design 0, so a bad setting still names a sheet.
std::string cardSheetFile(const sheets::CardSetLayout& set, int cardFaces) {
  const int design = cardFaces < 0 || cardFaces > 2 ? 0 : cardFaces;
  return sheets::cardSheetName(set, sheets::kDesigns[static_cast<std::size_t>(design)]);
}

namespace {

// Every failure (no file, too large, undecodable) gives a null image, which cut passes on as null,
// so callers need to test only the result.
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
  // The rectangle must lie wholly inside the sheet. QImage::copy would otherwise fill the outside
  // part with blank pixels, and a damaged sheet would pass as good.
  if (x < 0 || y < 0 || x + w > sheet.width() || y + h > sheet.height()) return {};
  return sheet.copy(x, y, w, h);
}

QImage cut(const QImage& sheet, const sheets::Rect& r) { return cut(sheet, r.x, r.y, r.w, r.h); }

// --- Plain pictures, drawn when a sheet cannot be used ---

const QColor kMaskGrey(128, 128, 128);
const QColor kBackBlue(30, 60, 150);

// Suits count 1 diamonds, 2 hearts, 3 spades, 4 clubs; suitColour relies on the same numbers for
// its red suits.
QString suitSymbol(int suit) {
  static const char* const symbols[5] = {"", "\u2666", "\u2665", "\u2660", "\u2663"};
  return QString::fromUtf8(symbols[suit < 1 || suit > 4 ? 0 : suit]);
}

QColor suitColour(int suit) { return suit == 1 || suit == 2 ? QColor(200, 0, 0) : Qt::black; }

// The size is raised to at least 1 by 1, because a QPainter cannot paint on a null image.
QImage blank(int w, int h, const QColor& fill) {
  QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32);
  image.fill(fill);
  return image;
}

QImage plainFace(int w, int h, int rank, int suit) {
  static const char* const ranks[] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
  QImage image = blank(w, h, kMaskGrey);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double radius = std::max(2, w / 12);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  // The half-pixel inset centres the one-pixel pen on whole pixels, so the outline stays inside
  // the image. The corners outside the curve keep the mask grey.
  painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), radius, radius);
  painter.setPen(suitColour(suit));
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(std::max(6, h / 5));
  painter.setFont(font);
  // Ranks run from 7 to 14, so the jack, 11, takes entry 4 and the ace, 14, entry 7; the clamp
  // keeps other ranks within the list.
  const QString corner = QString::fromUtf8(ranks[std::clamp(rank - 7, 0, 7)]) + QLatin1Char('\n') + suitSymbol(suit);
  const QRect inner(3, 2, w - 6, h - 4);
  painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, corner);
  font.setPixelSize(std::max(8, h / 3));
  painter.setFont(font);
  painter.drawText(QRect(0, h / 4, w, h * 3 / 4), Qt::AlignCenter, suitSymbol(suit));
  return image;
}

QImage plainBack(int w, int h) {
  QImage image = blank(w, h, kMaskGrey);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(kBackBlue);
  // An outline drawn with a one-pixel pen covers one pixel more than the width and height given,
  // hence the 1 taken off each.
  painter.drawRect(0, 0, std::max(w, 1) - 1, std::max(h, 1) - 1);
  return image;
}

QImage plainBack(const sheets::Rect& r) { return plainBack(r.w, r.h); }

QImage plainSymbol(int side, int suit) {
  QImage image = blank(side, side, Qt::white);
  QPainter painter(&image);
  painter.setPen(suitColour(suit));
  QFont font = painter.font();
  font.setPixelSize(std::max(6, side - 2));
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, suitSymbol(suit));
  return image;
}

QImage plainIcon(const sheets::Rect& r, const QString& text) {
  QImage image = blank(r.w, r.h, QColor(192, 192, 192));
  QPainter painter(&image);
  painter.setPen(Qt::black);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(std::max(6, r.h * 2 / 3));
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  return image;
}

// The bidding markers on the marker sheet's blue (transparent): a yellow
// disc for the listener, a white bubble for the speaker.
QImage plainMarker(const sheets::Rect& r, bool listener) {
  QImage image = blank(r.w, r.h, QColor(0, 0, 255));
  QPainter painter(&image);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(listener ? QColor(255, 220, 0) : Qt::white);
  const QRectF area(1, 1, std::max(r.w - 2, 1), std::max(r.h - 2, 1));
  if (listener)
    painter.drawEllipse(area);
  else
    painter.drawRoundedRect(area, area.width() / 4, area.height() / 4);
  return image;
}

// Fills everything that comes from the card sheet and leaves the markers alone, since they have a
// sheet of their own. Cards are numbered rank + 8 * suit - 14: the seven of diamonds is 1, the ace
// of clubs 32, and entry 0 stays unset.
void drawPlainCards(CardPictures& pictures, const sheets::CardSetLayout& set) {
  pictures.back = plainBack(set.back);
  pictures.leftBack = plainBack(set.leftBack);
  pictures.rightBack = plainBack(set.rightBack);
  pictures.forwardIcon = plainIcon(set.forwardIcon, QStringLiteral(">"));
  pictures.backIcon = plainIcon(set.backIcon, QStringLiteral("<"));
  pictures.stopIcon = plainIcon(set.stopIcon, QStringLiteral("||"));
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 7; rank <= 14; ++rank)
      pictures.faces[static_cast<std::size_t>(rank + 8 * suit - 14)] = plainFace(set.cardW, set.cardH, rank, suit);
    pictures.handsSymbols[static_cast<std::size_t>(suit)] = plainSymbol(set.handsSymbol, suit);
    pictures.dialogSymbols[static_cast<std::size_t>(suit)] = plainSymbol(set.dialogSymbol, suit);
  }
}

// The second text arrives untranslated, only marked by QT_TRANSLATE_NOOP, and is looked up here.
// Both values go into one arg call, so a percent sign in the path is not taken for a placeholder.
std::string missingSheetText(const std::string& path, const char* drawnInstead) {
  return QCoreApplication::translate("Skat", "The picture file %1 is missing or damaged. %2")
      .arg(QString::fromStdString(path), QCoreApplication::translate("Skat", drawnInstead))
      .toStdString();
}

}  // namespace

// The mask colour must be given with full alpha, because each pixel is made opaque before the
// comparison. Only exact matches are cleared; blended edge pixels stay. The caller's picture is
// unchanged, as scanLine detaches the copy.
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

  // The file name is appended as it is, so programFolder must end with a separator.
  const std::string markerPath = programFolder + "4.crd";
  const QImage markers = loadSheet(markerPath);
  pictures.senior = cut(markers, set.marker[0]);
  pictures.junior = cut(markers, set.marker[1]);
  // If either marker fails, both are drawn plainly, so the pair keeps one style.
  pictures.markerSheetLoaded = !pictures.senior.isNull() && !pictures.junior.isNull();
  if (!pictures.markerSheetLoaded) {
    pictures.senior = plainMarker(set.marker[0], true);
    pictures.junior = plainMarker(set.marker[1], false);
    pictures.problem =
        missingSheetText(markerPath, QT_TRANSLATE_NOOP("Skat", "The bidding markers are drawn plainly."));
  }

  const std::string sheetPath = programFolder + cardSheetFile(set, cardFaces);
  const QImage sheet = loadSheet(sheetPath);
  // A larger sheet is accepted, a smaller one is refused as a whole, so real and plain cards never
  // mix because of a short sheet.
  pictures.cardSheetLoaded =
      !sheet.isNull() && sheet.width() >= set.sheetWidth() && sheet.height() >= set.sheetHeight();
  if (!pictures.cardSheetLoaded) {
    drawPlainCards(pictures, set);
    // The cards matter more than the markers: their file is named first.
    const std::string cards =
        missingSheetText(sheetPath, QT_TRANSLATE_NOOP("Skat", "The cards are drawn plainly, so you can still play."));
    pictures.problem = pictures.problem.empty() ? cards : cards + "\n\n" + pictures.problem;
    return pictures;
  }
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
    // The position in the sheet is turned into the suit number used as index: the third symbol, i
    // = 2, is diamonds and goes to entry 1.
    const auto suit = static_cast<std::size_t>(sheets::kSheetSuitOrder[static_cast<std::size_t>(i)]);
    pictures.handsSymbols[suit] =
        cut(sheet, set.handsX + i * set.handsSymbol, set.handsY, set.handsSymbol, set.handsSymbol);
    pictures.dialogSymbols[suit] =
        cut(sheet, set.dialogX + i * set.dialogSymbol, set.dialogY, set.dialogSymbol, set.dialogSymbol);
  }
  return pictures;
}

}  // namespace skat::ui
