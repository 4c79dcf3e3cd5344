// The 62 table textures of the texture sheet "5.crd", in the order of the
// Preferences list, each a seamless tile of 120 x 100 pixels.
#pragma once

#include <QImage>
#include <QString>

namespace artgen {

QString textureName(int index);   // 1..62, as the Preferences list names it
QImage renderTexture(int index);  // 1..62
QImage renderTextureSheet();      // all tiles side by side

// The three families of tiles; each returns a null picture for an index
// that is not its own.
QImage natureTexture(int index);   // landscapes, skies, materials found outdoors
QImage patternTexture(int index);  // woven, ruled and built surfaces
QImage motifTexture(int index);    // repeated little pictures

}  // namespace artgen
