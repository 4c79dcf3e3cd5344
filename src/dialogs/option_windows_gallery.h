// Gallery pictures of the start-up and option windows: the splash screen,
// the main menu (at start-up and in the middle of a game), Preferences,
// Playing Rules, Bidding Rules, and the Save and Load dialog.
#pragma once

#include "ui/gallery.h"

namespace skat::dialogs {

// Saves splash.png, main-menu.png, main-menu-continue.png,
// dialog-preferences.png, dialog-playing-rules.png,
// dialog-playing-rules-mid-hand.png, dialog-bidding-rules.png,
// dialog-save.png and dialog-load.png; false when one could not be written.
bool optionWindowsGalleryShots(const ui::GallerySetup& setup);

}  // namespace skat::dialogs
