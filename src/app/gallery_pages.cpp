#include "app/gallery_pages.h"

#include "dialogs/about_box.h"
#include "dialogs/bidding_gallery.h"
#include "dialogs/end_of_hand_gallery.h"
#include "dialogs/help_window.h"
#include "dialogs/option_windows_gallery.h"
#include "table/review_gallery.h"
#include "table/table_gallery.h"

// Each window unit's gallery function, one line each.

namespace skat::app {

int renderGallery(const ui::GallerySetup& setup) {
  int failed = 0;
  failed += table::tableGalleryShots(setup);
  failed += dialogs::helpGalleryShots(setup) ? 0 : 1;
  failed += dialogs::aboutGalleryShots(setup) ? 0 : 1;
  if (!dialogs::optionWindowsGalleryShots(setup)) ++failed;
  dialogs::biddingWindowsGalleryShots(setup);
  dialogs::endOfHandGalleryShots(setup);
  table::reviewGalleryShots(setup);
  return failed;
}

}  // namespace skat::app
