// The sound effects of "2.crd", synthesized: each kind of effect at each of
// its places in the file.
#pragma once

#include <vector>

#include "sound/sound_cues.h"
#include "sound/wave_file.h"

namespace soundgen {

// One effect of `seconds` length. `variant` tells the places of a kind apart
// (0 for its first place in the file, 1 for its second).
std::vector<float> renderEffect(skat::EffectKind kind, int variant, double seconds);

// The whole effects file: every effect at its place, quiet at both ends.
skat::WaveData buildEffectsFile();

}  // namespace soundgen
