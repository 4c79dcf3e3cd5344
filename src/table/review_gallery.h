// Gallery pictures of the table's review displays over the real table: the
// bids review with the seats' bid panels, the replay panel during a suit
// game and during a Null Ouvert game with the declarer's open hand, and the
// score card.
#pragma once

#include "ui/gallery.h"

namespace skat::table {

void reviewGalleryShots(const ui::GallerySetup& setup);

}  // namespace skat::table
