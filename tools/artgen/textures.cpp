/*
 * Turns a texture number into its name or its tile, and lines all tiles up in one sheet.
 * renderTexture asks the three families in turn until one returns a picture, then passes the tile
 * through finished; renderTextureSheet repeats that for each number.
 */
#include "textures.h"

#include <QPainter>

#include "layout.h"
#include "paint_kit.h"

namespace artgen {

QString textureName(int index) {
  static const char* names[kTextureCount] = {
      "paper",  "storm", "love",   "pond",   "grass",    "blizzard", "pebbles",    "night",    "bat",
      "space",  "sky",   "wood",   "marble", "mud",      "stream",   "blue poles", "electric", "japan",
      "jungle", "lava",  "mars",   "hope",   "moon",     "psycho",   "vert",       "raindeer", "page",
      "link",   "cell",  "pad",    "worm",   "tart",     "shadow",   "USA",        "bench",    "serge",
      "weave",  "skin",  "table",  "wheat",  "business", "snow",     "straw",      "matrix",   "curtain",
      "mist",   "dust",  "sea",    "beige",  "ghost",    "blind",    "love",       "pole",     "christmas",
      "eye",    "Oz",    "pinyin", "table",  "top",      "garden",   "panel",      "wall"};
  if (index < 1 || index > kTextureCount) return {};
  // Numbers start at 1, the array at 0. "love" and "table" occur twice, so a name does not
  // identify a tile.
  return names[index - 1];
}

QImage renderTexture(int index) {
  QImage tile = natureTexture(index);
  if (tile.isNull()) tile = patternTexture(index);
  if (tile.isNull()) tile = motifTexture(index);
  if (tile.isNull()) {
    // An index that no family claims still yields a full-sized tile.
    tile = QImage(kTextureW, kTextureH, QImage::Format_RGB32);
    tile.fill(Qt::black);
  }
  return finished(tile);
}

QImage renderTextureSheet() {
  QImage sheet(kTextureCount * kTextureW, kTextureH, QImage::Format_RGB32);
  QPainter p(&sheet);
  for (int i = 1; i <= kTextureCount; ++i) p.drawImage((i - 1) * kTextureW, 0, renderTexture(i));
  p.end();
  return finished(sheet);
}

}  // namespace artgen
