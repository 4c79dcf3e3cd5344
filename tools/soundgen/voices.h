// The voice files "21.crd" (Ilse), "22.crd" (Otto) and "23.crd" (Vera): each
// segment of the layout holds its words, spoken to fit.
#pragma once

#include "sound/wave_file.h"
#include "speech.h"

namespace soundgen {

// The speech style of voice set 1..3: two women and a man.
VoiceStyle voiceStyle(int voice);

// The phrase spoken into at most `samples` samples: faster speech where it is
// too long, and as a last resort squeezed. Trimmed of silence, with faded
// edges.
std::vector<float> fitWords(const VoiceStyle& style, const std::string& words, int samples);

skat::WaveData buildVoiceFile(int voice);

}  // namespace soundgen
