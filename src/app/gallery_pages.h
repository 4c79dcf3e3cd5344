// Every page of the gallery ("skat --gallery DIR").
#pragma once

#include "ui/gallery.h"

namespace skat::app {

// Renders every window's gallery pictures; returns how many units failed.
int renderGallery(const ui::GallerySetup& setup);

}  // namespace skat::app
