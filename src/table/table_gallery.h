// The table's pages of the gallery: the table during the bidding, the skat
// exchange with the pocket, a trick half played, an open Ouvert hand, and
// the score board after a few hands.
#pragma once

#include "ui/gallery.h"

namespace skat::table {

// Returns how many pictures could not be written.
int tableGalleryShots(const ui::GallerySetup& setup);

}  // namespace skat::table
