#include "app/gallery_pages.h"

// Each window unit's gallery function, one line each.

namespace skat::app {

int renderGallery(const ui::GallerySetup& setup) {
  (void)setup;
  int failed = 0;
  return failed;
}

}  // namespace skat::app
