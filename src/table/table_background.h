// The table's background: the table colour, covered by rows of the chosen
// texture tile, and for some textures 40 more tiles at random places. The
// randomness is the background's own, never the game's.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <random>
#include <string>

namespace skat::table {

inline constexpr int kTextureCount = 62;

// The tile of a texture 1..62 cut from the texture strip "5.crd"; a null
// image for texture 0. `problem` is set when the strip is missing or damaged.
QImage loadTextureTile(const std::string& programFolder, int textureIndex, std::string& problem);

// Whether a texture gets the 40 extra tiles at random places.
bool texturesScattered(int textureIndex);

// The background of the given size. An empty tile paints the colour only.
QPixmap paintBackground(QSize size, QColor colour, const QImage& tile, int textureIndex, std::mt19937& random);

// The label colours that go with a texture.
struct LabelScheme {
  QColor text;   // message labels, key letters, score board
  QColor names;  // seat names
  QColor bidLine;
};
LabelScheme labelScheme(int textureIndex);

}  // namespace skat::table
