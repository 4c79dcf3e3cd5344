// Gallery pictures of the review of the human's play: the summary window
// of a declarer's hand with one costly card.
#pragma once

#include "ui/gallery.h"

namespace skat::dialogs {

void playReviewGalleryShots(const ui::GallerySetup& setup);

}  // namespace skat::dialogs
