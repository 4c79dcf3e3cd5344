// Every page of the gallery ("skat --gallery DIR").
#pragma once

#include "rules/game_state.h"
#include "ui/gallery.h"

namespace skat::app {

// Renders every window's gallery pictures; returns how many units failed.
int renderGallery(const ui::GallerySetup& setup);

// The pages' sample table: three players (Joe, Sam and the human), a fixed
// deal, in the setup's language and card faces.
GameState sampleState(const ui::GallerySetup& setup);

}  // namespace skat::app
