// The gallery page of a hint on the table ("table-hint.png").
#pragma once

#include "ui/gallery.h"

namespace skat::app {

// Returns how many pictures failed.
int hintGalleryShots(const ui::GallerySetup& setup);

}  // namespace skat::app
