// Gallery pictures of the table's review displays: the replay panel, the
// score card and the bids review, each on a plain piece of table.
#pragma once

#include "ui/gallery.h"

namespace skat::table {

void reviewGalleryShots(const ui::GallerySetup& setup);

}  // namespace skat::table
