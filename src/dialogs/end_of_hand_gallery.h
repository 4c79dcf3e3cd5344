// Gallery pictures of the end-of-hand window (one frame of each text
// effect), the score table with a highlighted cell and the hands-played list.
#pragma once

#include "ui/gallery.h"

namespace skat::dialogs {

void endOfHandGalleryShots(const ui::GallerySetup& setup);

}  // namespace skat::dialogs
