#include "app/gallery_pages.h"

#include "dialogs/bidding_gallery.h"

// Each window unit's gallery function, one line each.

namespace skat::app {

int renderGallery(const ui::GallerySetup& setup) {
  int failed = 0;
  dialogs::biddingWindowsGalleryShots(setup);
  return failed;
}

}  // namespace skat::app
