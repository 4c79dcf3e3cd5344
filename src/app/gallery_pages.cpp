#include "app/gallery_pages.h"

#include "dialogs/option_windows_gallery.h"

// Each window unit's gallery function, one line each.

namespace skat::app {

int renderGallery(const ui::GallerySetup& setup) {
  int failed = 0;
  if (!dialogs::optionWindowsGalleryShots(setup)) ++failed;
  return failed;
}

}  // namespace skat::app
