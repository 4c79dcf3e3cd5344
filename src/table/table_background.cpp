/*
 * Cuts one tile from the texture strip and paints the table's background with it, over a plain
 * colour that remains when there is no tile. Loading and painting are separate: a failed load
 * gives a null image and a problem text, and paintBackground accepts that image. The texture
 * number also decides on scattered tiles and label colours.
 */
#include "table/table_background.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>

#include "ui/sheet_layout.h"

namespace skat::table {

QImage loadTextureTile(const std::string& programFolder, int textureIndex, std::string& problem) {
  // An old message must not outlive a good load. Texture 0 or a number past the last one returns a
  // null image without a problem.
  problem.clear();
  if (textureIndex <= 0 || textureIndex > kTextureCount) return {};
  QFile file(QString::fromStdString(programFolder + "5.crd"));
  QImage strip;
  // The size is tested before readAll, so a file over 64 MiB is not read into memory.
  if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024 * 1024 || !strip.loadFromData(file.readAll())) {
    problem = QCoreApplication::translate("Skat",
                                          "The table textures (5.crd) could not be read; the table shows its plain "
                                          "colour.")
                  .toStdString();
    return {};
  }
  // Texture 1 starts at 0, texture 3 at two tile widths. The whole tile must lie inside the strip,
  // as copy would fill the rest with blank pixels.
  const int x = (textureIndex - 1) * sheets::kTextureW;
  if (strip.width() < x + sheets::kTextureW || strip.height() < sheets::kTextureH) {
    problem =
        QCoreApplication::translate("Skat", "The table textures (5.crd) are damaged; the table shows its plain colour.")
            .toStdString();
    return {};
  }
  return strip.copy(x, 0, sheets::kTextureW, sheets::kTextureH).convertToFormat(QImage::Format_RGB32);
}

bool texturesScattered(int textureIndex) {
  return textureIndex >= 1 && textureIndex <= 18 && textureIndex != 9 && textureIndex != 11;
}

QPixmap paintBackground(QSize size, QColor colour, const QImage& tile, int textureIndex, std::mt19937& random) {
  // At least one pixel each way, since a painter cannot work on a null pixmap.
  QPixmap background(size.expandedTo(QSize(1, 1)));
  background.fill(colour);
  if (tile.isNull() || tile.width() <= 0 || tile.height() <= 0) return background;
  QPainter painter(&background);
  // Rows and columns of tiles; the loop ends for any size because every
  // step moves at least one pixel.
  for (int y = 0; y < size.height(); y += tile.height())
    for (int x = 0; x < size.width(); x += tile.width()) painter.drawImage(x, y, tile);
  if (texturesScattered(textureIndex)) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // With width 800 and a tile of 100 the span is 700, so x runs from 1 to 700 and the tile ends
    // by the right edge. The lower limit of 1 covers a tile larger than the table.
    const int spanX = std::max(1, size.width() - tile.width());
    const int spanY = std::max(1, size.height() - tile.height());
    for (int i = 0; i < 40; ++i) {
      // A place more than one pixel from the edge, drawn again at most a few
      // times so that no size can keep the loop going.
      int x = 0;
      int y = 0;
      for (int tries = 0; tries < 8 && x <= 1; ++tries) x = static_cast<int>(spanX * unit(random) + 1);
      for (int tries = 0; tries < 8 && y <= 1; ++tries) y = static_cast<int>(spanY * unit(random) + 1);
      painter.drawImage(x, y, tile);
    }
  }
  return background;
}

LabelScheme labelScheme(int textureIndex) {
  // Texture 0 is the plain colour and takes the bright labels without a lookup.
  if (textureIndex != 0 && sheets::textureHasDarkText(textureIndex))
    return {QColor(0, 0, 0), QColor(128, 0, 0), QColor(0, 0, 128)};
  return {QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 204, 0)};
}

}  // namespace skat::table
