/*
 * Turns a playSound pair into a file number and a millisecond range, or into nothing when there is
 * no sound to play.
 */
#include "sound/sound_choice.h"

#include "sound/voice_clips.h"

namespace skat {

namespace {

constexpr int kLastClipNumber = 40;  // a above this is an effect position
constexpr int kAllThreePlayers = 5;

}  // namespace

std::string soundFileName(int file) { return std::to_string(file) + ".crd"; }

int voiceSet(int soundOption, int speaker) {
  if (soundOption >= 2 && soundOption <= 4) return soundOption - 1;
  if (soundOption == kAllThreePlayers && speaker >= 1 && speaker <= kVoiceSets) return speaker;
  return 1;
}

std::optional<SoundRequest> decideSound(int a, int b, int soundOption) {
  // A negative a goes to the voice branch, where voiceClip rejects it.
  if (a == 0 || a > kLastClipNumber) {
    if (b <= a) return std::nullopt;
    return SoundRequest{kEffectsFile, a, b};
  }
  const int voice = voiceSet(soundOption, b);
  const auto clip = voiceClip(voice, a);
  if (!clip || clip->end <= clip->start) return std::nullopt;
  // Voice set 3 gives 21 + 3 - 1 = 23, the file "23.crd".
  return SoundRequest{kFirstVoiceFile + voice - 1, clip->start, clip->end};
}

}  // namespace skat
