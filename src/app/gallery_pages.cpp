#include "app/gallery_pages.h"

#include "table/table_gallery.h"

// Each window unit's gallery function, one line each.

namespace skat::app {

int renderGallery(const ui::GallerySetup& setup) {
  (void)setup;
  int failed = 0;
  failed += table::tableGalleryShots(setup);
  return failed;
}

}  // namespace skat::app
