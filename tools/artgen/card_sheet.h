// Assembles the card sheets: the 32 faces in rows of 12, then the backs,
// the replay icons and the small suit symbols in the free part of the third row.
#pragma once

#include <QImage>

#include "layout.h"

namespace artgen {

QImage renderCardSheet(const CardSetLayout& set, Design design);

}  // namespace artgen
