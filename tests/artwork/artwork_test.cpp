// Checks the pictures that the build draws into the program folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTransform>

#include "layout.h"
#include "picture_checks.h"

using namespace artgen;
using namespace artcheck;

namespace {

QRect rectOf(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

// Lists all 46 sprite rectangles of a card sheet: 32 faces, six single sprites and two rows of
// four symbols. The sheet test blanks exactly these areas, so a sprite drawn on the sheet but left
// out here shows up as drawing outside the sprites.
std::vector<QRect> spriteRects(const CardSetLayout& set) {
  std::vector<QRect> rects;
  for (int f = 0; f < 32; ++f) rects.push_back(rectOf(faceRect(set, f)));
  for (const Rect& r : {set.back, set.leftBack, set.rightBack, set.forwardIcon, set.backIcon, set.stopIcon}) {
    rects.push_back(rectOf(r));
  }
  // Both symbol rows step by the symbol's own size, so the four squares touch without a gap.
  for (int i = 0; i < 4; ++i) {
    rects.push_back({set.handsX + i * set.handsSymbol, set.handsY, set.handsSymbol, set.handsSymbol});
    rects.push_back({set.dialogX + i * set.dialogSymbol, set.dialogY, set.dialogSymbol, set.dialogSymbol});
  }
  return rects;
}

}  // namespace

TEST(Artwork, EveryFileHasItsPixelSize) {
  struct Expected {
    QString name;
    int w, h;
  };
  std::vector<Expected> table = {
      {"4.crd", kMarkerSheetWidth, kMarkerSheetHeight},
      {"5.crd", kTextureCount * kTextureW, kTextureH},
      {"BACKGRND.BMP", kMenuPictureW, kMenuPictureH},
      {"splash.png", kSplashW, kSplashH},
      {"skat.png", kIconSize, kIconSize},
      {"scroll-top.png", kScrollW, kScrollTopH},
      {"scroll-paper.png", kScrollW, kScrollPaperH},
      {"scroll-bottom.png", kScrollW, kScrollBottomH},
      {"scorecard.png", kScoreCardW, kScoreCardH},
      {"endofhand.png", kEndOfHandW, kEndOfHandH},
      {"endofhand-de.png", kEndOfHandW, kEndOfHandH},
      {"acceptupto.png", kAcceptUpToW, kAcceptUpToH},
      {"saveload.png", kSaveLoadW, kSaveLoadH},
      {"scoretable-close.png", kCrossSize, kCrossSize},
  };
  // These are 50.crd to 53.crd, all of one size.
  for (int i = 0; i < 4; ++i) table.push_back({QString("5%1.crd").arg(i), kScoreTableW, kScoreTableH});
  for (const CardSetLayout& set : kCardSets) {
    table.push_back({QString("pocket-%1.png").arg(set.name), set.cardW + 6, kPocketH});
    for (Design d : kDesigns) {
      table.push_back({QString::fromStdString(cardSheetName(set, d)), set.sheetWidth(), set.sheetHeight()});
    }
  }
  // A file that is absent or cannot be decoded loads as a null image of size 0 x 0, so it fails
  // this comparison under its own name.
  for (const Expected& e : table) {
    const QImage image = loadPicture(e.name);
    EXPECT_EQ(image.size(), QSize(e.w, e.h)) << qPrintable(e.name);
  }
  // The picture loader recognises a format by its content, so the size check would also pass for a
  // PNG under this name. Reading the first two raw bytes proves that the file really is a bitmap.
  QFile bmp(QStringLiteral(SKAT_PROGRAM_FOLDER) + "BACKGRND.BMP");
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  EXPECT_EQ(bmp.read(2), QByteArray("BM"));
}

TEST(Artwork, CardSheetsHoldEverySpriteInItsPlaceAndNothingElse) {
  for (const CardSetLayout& set : kCardSets) {
    for (Design d : kDesigns) {
      const QString name = QString::fromStdString(cardSheetName(set, d));
      const QImage sheet = loadPicture(name);
      ASSERT_FALSE(sheet.isNull()) << qPrintable(name);
      // This starts as a copy that shares its pixels with the sheet. The first write separates the
      // two, so the sheet stays intact for the face checks below.
      QImage rest = sheet;
      for (const QRect& r : spriteRects(set)) {
        // More than a quarter of the rectangle must be drawn. The division is integral: a 20 x 20
        // sprite needs at least 101 pixels that differ from the mask.
        EXPECT_GT(countNot(sheet, r, kCardMaskRgb), r.width() * r.height() / 4)
            << qPrintable(name) << " sprite at " << r.x() << "," << r.y();
        // QRect's bottom and right are the last row and column inside the rectangle, hence the
        // inclusive loops.
        for (int y = r.top(); y <= r.bottom(); ++y) {
          for (int x = r.left(); x <= r.right(); ++x) rest.setPixel(x, y, kCardMaskRgb | 0xFF000000u);
        }
      }
      EXPECT_TRUE(onlyColour(rest, rest.rect(), kCardMaskRgb)) << qPrintable(name) << ": drawing outside the sprites";

      // Faces: rounded corners show the mask colour, and no two faces are alike.
      QSet<QByteArray> faces;
      for (int f = 0; f < 32; ++f) {
        const QRect r = rectOf(faceRect(set, f));
        for (const QPoint& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
          EXPECT_EQ(sheet.pixel(corner) & 0xFFFFFFu, kCardMaskRgb) << qPrintable(name) << " face " << f;
        }
        // Moving each edge in by 4 pixels skips the rounded corners and takes 8 off both width and
        // height. Each remaining pixel must differ from the mask, because a mask-coloured spot
        // would count as background within the face.
        EXPECT_EQ(countNot(sheet, r.adjusted(4, 4, -4, -4), kCardMaskRgb), (r.width() - 8) * (r.height() - 8))
            << qPrintable(name) << " face " << f << " has mask colour inside";
        // A set keeps equal byte strings once, so two identical faces leave fewer than 32 entries.
        faces.insert(pixels(sheet, r));
      }
      EXPECT_EQ(faces.size(), 32) << qPrintable(name);
    }
  }
}

TEST(Artwork, DesignsDifferAndTheSmallSymbolsFollowTheSheetOrder) {
  // One layout supplies the rectangles for all three sheets, which works only while the designs
  // place their faces alike.
  const CardSetLayout& set = kCardSets[2];
  const QImage french = loadPicture("1.crd"), modern = loadPicture("1a.crd"), traditional = loadPicture("1b.crd");
  for (int f = 0; f < 32; ++f) {
    const QRect r = rectOf(faceRect(set, f));
    EXPECT_NE(pixels(french, r), pixels(traditional, r)) << f;
  }
  // Modern German spades are green and diamonds yellow-orange.
  const QRect spadesSeven = rectOf(faceRect(set, faceIndex(7, 3)));
  const QRect diamondsSeven = rectOf(faceRect(set, faceIndex(7, 1)));
  // The seven's middle pip sits a quarter down the pip field, 21 units of
  // a 100-unit-wide card from the top and bottom edges.
  const double unit = set.cardW / 100.0;
  // A card of 80 x 120 pixels has a unit of 0.8 and is 150 units high. The pip then lies at 21 +
  // 0.25 * (150 - 42) = 48 units, which is 38.4 pixels, cut to 38.
  const int pipY = int((21 + 0.25 * (set.cardH / unit - 42)) * unit);
  // The point is relative to a card's top left corner, so it serves both sevens.
  const QPoint pip(set.cardW / 2, pipY);
  const QRgb spadePip = modern.pixel(spadesSeven.topLeft() + pip);
  const QRgb diamondPip = modern.pixel(diamondsSeven.topLeft() + pip);
  // The margins leave room for changes of shade. Strong red with medium green and little blue is
  // what tells yellow-orange from plain red, which lacks the green, and from white, which has too
  // much blue.
  EXPECT_GT(qGreen(spadePip), qRed(spadePip) + 60);
  EXPECT_GT(qRed(diamondPip), 200);
  EXPECT_GT(qGreen(diamondPip), 110);
  EXPECT_LT(qBlue(diamondPip), 60);
  // The hearts symbol of the declaration dialog (fourth in the row) is red.
  const QRect heart(set.dialogX + 3 * set.dialogSymbol, set.dialogY, set.dialogSymbol, set.dialogSymbol);
  const QRgb centre = french.pixel(heart.center());
  EXPECT_GT(qRed(centre), 150);
  EXPECT_LT(qGreen(centre), 80);
}

TEST(Artwork, MarkerSheetHoldsBothMarkersOfEverySize) {
  const QImage sheet = loadPicture("4.crd");
  QImage rest = sheet;
  for (const CardSetLayout& set : kCardSets) {
    for (const Rect& m : set.marker) {
      const QRect r = rectOf(m);
      // A marker must fill more than half of its rectangle, a stricter demand than the quarter
      // asked of card sprites, while its top left pixel stays in the mask colour.
      EXPECT_GT(countNot(sheet, r, kMarkerMaskRgb), r.width() * r.height() / 2) << set.name;
      EXPECT_EQ(sheet.pixel(r.topLeft()) & 0xFFFFFFu, kMarkerMaskRgb) << set.name;
      for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) rest.setPixel(x, y, kMarkerMaskRgb | 0xFF000000u);
      }
    }
  }
  // With both markers of each set painted over, any other colour left means a marker reaches
  // beyond its rectangle or something else was drawn.
  EXPECT_TRUE(onlyColour(rest, rest.rect(), kMarkerMaskRgb));
}

TEST(Artwork, TexturesAreSeamlessDistinctAndSuitTheirLabelColours) {
  const QImage sheet = loadPicture("5.crd");
  QSet<QByteArray> tiles;
  // Textures are numbered from 1, as textureHasDarkText is called with that number, while the
  // first tile starts at x = 0.
  for (int i = 1; i <= kTextureCount; ++i) {
    const QRect tile((i - 1) * kTextureW, 0, kTextureW, kTextureH);
    tiles.insert(pixels(sheet, tile));
    for (bool columns : {true, false}) {
      // Across the edge the picture changes no more than it does somewhere inside.
      const double inner = largestInnerStep(sheet, tile, columns);
      const double wrap = wrapStep(sheet, tile, columns);
      // The edge may exceed the strongest inner step by a fifth plus 3 levels. An inner step of 10
      // allows 15 at the edge, and a completely flat tile still allows 3.
      EXPECT_LE(wrap, 1.2 * inner + 3) << "texture " << i << (columns ? " left/right" : " top/bottom") << " edge step "
                                       << wrap << ", inside at most " << inner;
    }
    const double light = meanLuminance(sheet, tile);
    // The two limits leave a gap on purpose of contrast: a mean of 120 fails with either label
    // colour.
    if (textureHasDarkText(i)) {
      EXPECT_GE(light, 150) << "texture " << i << " too dark for black labels";
    } else {
      EXPECT_LE(light, 100) << "texture " << i << " too light for yellow labels";
    }
  }
  EXPECT_EQ(tiles.size(), kTextureCount);
}

TEST(Artwork, ScoreTablesComeInFourVariants) {
  QSet<QByteArray> tables;
  for (int i = 0; i < 4; ++i) {
    const QImage t = loadPicture(QString("5%1.crd").arg(i));
    tables.insert(pixels(t, t.rect()));
  }
  EXPECT_EQ(tables.size(), 4);
}

TEST(Artwork, ScrollOutlineFollowsThePictures) {
  QFile file(QStringLiteral(SKAT_PROGRAM_FOLDER) + "7.crd");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Line breaks and commas both end up as single spaces, so "1,2" and "3,4" on two lines give four
  // entries. A comma with a space beside it leaves an empty entry, which the number check below
  // rejects.
  const QList<QByteArray> numbers = file.readAll().simplified().replace(',', ' ').split(' ');
  // Coordinates come in x, y pairs. An empty file also stops here, since splitting it gives one
  // empty entry.
  ASSERT_EQ(numbers.size() % 2, 0);
  QPolygonF outline;
  for (int i = 0; i + 1 < numbers.size(); i += 2) {
    bool okX = false, okY = false;
    outline << QPointF(numbers[i].toInt(&okX), numbers[i + 1].toInt(&okY));
    ASSERT_TRUE(okX && okY);
  }
  EXPECT_GE(outline.size(), 8);
  EXPECT_LE(outline.size(), 151);
  EXPECT_FALSE(outline.contains(QPointF(0, 0)));  // 0,0 would end the outline early
  const QRectF box = outline.boundingRect();
  EXPECT_GE(box.left(), 0);
  EXPECT_LE(box.right(), kScrollW);
  EXPECT_GE(box.top(), 0);
  EXPECT_LE(box.bottom(), kScrollTopH + kScrollPaperH + kScrollBottomH);
  // Together with the limits above, this makes the outline span nearly the full picture width
  // without leaving it.
  EXPECT_GT(box.width(), 0.9 * kScrollW);
  // The middle of the paper is inside, the corners beside the paper are not.
  EXPECT_TRUE(outline.containsPoint(QPointF(kScrollW / 2.0, kScrollTopH + kScrollPaperH / 2.0), Qt::WindingFill));
  EXPECT_FALSE(outline.containsPoint(QPointF(2, kScrollTopH + kScrollPaperH / 2.0), Qt::WindingFill));
}

TEST(Artwork, TheGeneratorDrawsTheSameBytesEveryRun) {
  QTemporaryDir again;
  ASSERT_TRUE(again.isValid());
  QProcess artgen;
  artgen.start(ARTGEN_EXECUTABLE, {"--out", again.path(), "--fonts", DEJAVU_FOLDER});
  // The generator gets two minutes. The exit code is read only after it has finished, and its
  // error output is added to the failure message.
  ASSERT_TRUE(artgen.waitForFinished(120000));
  ASSERT_EQ(artgen.exitCode(), 0) << artgen.readAllStandardError().toStdString();
  const QStringList names = QDir(again.path()).entryList(QDir::Files);
  // The count catches a file that was not produced, which the loop below could not notice because
  // it visits only the files that exist in the new folder.
  EXPECT_EQ(names.size(), kArtworkFileCount);
  for (const QString& name : names) {
    QFile a(again.path() + "/" + name), b(QStringLiteral(SKAT_PROGRAM_FOLDER) + name);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << qPrintable(name);
    // Comparing inside EXPECT_TRUE makes a mismatch print the file name instead of the bytes of
    // two pictures.
    EXPECT_TRUE(a.readAll() == b.readAll()) << qPrintable(name);
  }
}
