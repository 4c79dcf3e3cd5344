/*
 * Builds the table of clip ranges on first use and hands out single ranges after a bounds check.
 * The literal data is ordered by clip, then voice, counted from zero; the finished table is
 * ordered by voice, then clip, counted from one. buildTable makes that swap, so callers can index
 * with the numbers the game uses.
 */
#include "sound/voice_clips.h"

namespace skat {

namespace {

// Clip 13 of voice 2 comes from kRanges[12][1], 6845 to 7482, and lands in table[2][13]. Rows
// follow clip numbers, not file positions: clip 6 starts at 0, clip 1 later.
VoiceClipTable buildTable() {
  // clip: Ilse, Otto, Vera
  static constexpr int kRanges[kVoiceClips][3][2] = {
      {{2304, 3049}, {1870, 2826}, {2830, 3750}},        // 1
      {{3049, 3755}, {2826, 3273}, {3750, 4400}},        // 2
      {{3755, 4395}, {3273, 3802}, {4400, 4970}},        // 3
      {{4395, 5079}, {3802, 4531}, {4970, 5620}},        // 4
      {{5079, 6008}, {4531, 5586}, {5620, 6550}},        // 5
      {{0, 465}, {0, 389}, {0, 670}},                    // 6
      {{465, 1060}, {391, 979}, {670, 1320}},            // 7
      {{1060, 1408}, {979, 1193}, {1320, 1800}},         // 8
      {{1408, 1944}, {1193, 1499}, {1800, 2380}},        // 9
      {{1944, 2304}, {1499, 1870}, {2380, 2830}},        // 10
      {{6008, 7015}, {5586, 6231}, {6550, 7160}},        // 11
      {{7015, 7949}, {6231, 6845}, {7160, 8120}},        // 12
      {{7949, 8606}, {6845, 7482}, {8120, 8690}},        // 13 pass
      {{8606, 9330}, {7482, 8005}, {8690, 9510}},        // 14 farewell
      {{9330, 10012}, {8005, 8888}, {9510, 10370}},      // 15 greeting
      {{10012, 11081}, {8888, 9443}, {10370, 11252}},    // 16 prompt
      {{12354, 13750}, {10373, 11344}, {13190, 14680}},  // 17 rebuke
      {{10012, 12354}, {9443, 10373}, {10370, 13190}},   // 18 rebuke
      {{13750, 14817}, {11344, 12174}, {9510, 10370}},   // 19 greeting
      {{14817, 16084}, {12174, 13195}, {13190, 14680}},  // 20 rebuke
      {{16084, 16758}, {13195, 13755}, {14680, 15410}},  // 21 farewell
  };
  // Value-initialised, so the unused index 0 holds empty ranges.
  VoiceClipTable table{};
  for (int clip = 1; clip <= kVoiceClips; ++clip) {
    for (int voice = 1; voice <= kVoiceSets; ++voice) {
      const auto& range = kRanges[clip - 1][voice - 1];
      table[voice][clip] = ClipRange{range[0], range[1]};
    }
  }
  return table;
}

}  // namespace

const VoiceClipTable& voiceClips() {
  static const VoiceClipTable table = buildTable();
  return table;
}

std::optional<ClipRange> voiceClip(int voice, int clip) {
  // Index 0 lies inside the arrays but holds no clip, so it is refused like a number that is too
  // large.
  if (voice < 1 || voice > kVoiceSets || clip < 1 || clip > kVoiceClips) return std::nullopt;
  return voiceClips()[voice][clip];
}

}  // namespace skat
