// The gallery pictures of the bidding panel, the talk bubbles, the
// declaration dialog and the scroll message, built from made-up game data.
#pragma once

#include "ui/gallery.h"

namespace skat::dialogs {

// Saves panel-bidding-*.png, bubble-seat-*.png, dialog-declaration-*.png and
// scroll-message.png into the setup's folder.
void biddingWindowsGalleryShots(const ui::GallerySetup& setup);

}  // namespace skat::dialogs
