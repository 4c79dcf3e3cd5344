#include "app/gallery_pages.h"

#include "dialogs/end_of_hand_gallery.h"
#include "table/review_gallery.h"

// Each window unit's gallery function, one line each.

namespace skat::app {

int renderGallery(const ui::GallerySetup& setup) {
  int failed = 0;
  dialogs::endOfHandGalleryShots(setup);
  table::reviewGalleryShots(setup);
  return failed;
}

}  // namespace skat::app
