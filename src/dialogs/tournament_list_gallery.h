// The gallery pictures of the tournament list window, from a made-up list.
#pragma once

#include "ui/gallery.h"

namespace skat::dialogs {

// Saves tournament-list-three.png and tournament-list-four.png into the
// setup's folder; false when a picture could not be written.
bool tournamentListGalleryShots(const ui::GallerySetup& setup);

}  // namespace skat::dialogs
