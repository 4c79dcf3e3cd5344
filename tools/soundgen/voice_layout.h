// How a voice file is laid out: the clip table's boundaries cut the file into
// segments, and each segment holds the words of the smallest clip that covers
// it. A clip that contains a smaller one (Ilse's "Was?" opening her clip 18)
// is then spoken as the smaller clip's words followed by its own, and every
// clip range holds whole words.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct VoiceSegment {
  int start = 0;  // milliseconds
  int end = 0;
  int clip = 0;  // whose words it holds
};

// The segments of voice set 1..3 in file order; stretches that no clip
// covers are left out (they stay silent).
std::vector<VoiceSegment> voiceSegments(int voice);

// The words of a clip's own segment for voice set 1..3 (German).
std::string clipWords(int voice, int clip);

}  // namespace soundgen
