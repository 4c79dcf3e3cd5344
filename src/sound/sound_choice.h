// What playSound(a, b) plays: an effect of the effects file "2.crd" when a is
// 0 or above 40 (from a to b milliseconds), otherwise voice clip a spoken for
// seat b in the voice that the sound option chooses.
#pragma once

#include <optional>
#include <string>

namespace skat {

// The files of the installation that hold the sounds.
inline constexpr int kEffectsFile = 2;
inline constexpr int kFirstVoiceFile = 21;  // voice set v is in file 20 + v

// "2.crd", "21.crd", ...
std::string soundFileName(int file);

// The voice set (1 Ilse, 2 Otto, 3 Vera) that speaks for `speaker` (a seat
// 1..4, or 0 for no one) under `soundOption`: one voice for options 2 to 4;
// with "All 3 Players" (5) seats 1 to 3 each have their own voice and
// everyone else speaks as Ilse; Ilse too for "Part Sound" and any other value.
int voiceSet(int soundOption, int speaker);

struct SoundRequest {
  int file = kEffectsFile;  // kEffectsFile or 21..23
  int start = 0;            // milliseconds
  int end = 0;
  bool operator==(const SoundRequest&) const = default;
};

// The file and range of playSound(a, b); nothing for a clip number without an
// entry in the clip table or for an empty or backward range.
std::optional<SoundRequest> decideSound(int a, int b, int soundOption);

}  // namespace skat
