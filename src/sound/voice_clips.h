// Where each phrase of the three voices sits in its voice file: for voice set
// 1 (Ilse, "21.crd"), 2 (Otto, "22.crd") and 3 (Vera, "23.crd") and clip 1 to
// 21, the start and end in milliseconds. Some clips share a range or contain
// another clip (Ilse's clip 18 begins with her clip 16).
#pragma once

#include <array>
#include <optional>

namespace skat {

struct ClipRange {
  int start = 0;  // milliseconds from the start of the file
  int end = 0;
};

inline constexpr int kVoiceSets = 3;
inline constexpr int kVoiceClips = 21;

// [voice 1..3][clip 1..21]; index 0 is unused.
using VoiceClipTable = std::array<std::array<ClipRange, kVoiceClips + 1>, kVoiceSets + 1>;

// The table, filled once.
const VoiceClipTable& voiceClips();

// The range of a clip, or nothing for a voice or clip outside the table.
std::optional<ClipRange> voiceClip(int voice, int clip);

}  // namespace skat
