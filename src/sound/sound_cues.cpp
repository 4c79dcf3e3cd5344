#include "sound/sound_cues.h"

namespace skat {

const std::array<EffectPlace, 16>& effectPlaces() {
  static const std::array<EffectPlace, 16> places{{
      {EffectKind::returnToMenu, kReturnToMenuSound},
      {EffectKind::seriesWon, kSeriesWonLongSound},
      {EffectKind::trickGathered, kTrickGatheredSound},
      {EffectKind::lost, kLostShortSound},
      {EffectKind::won, kWonLongSound},
      {EffectKind::cardToSkat, kCardToSkatSound},
      {EffectKind::farewell, kFarewellChimeSound},
      {EffectKind::greeting, kGreetingChimeSound},
      {EffectKind::rebuke, kRebukeLongSound},
      {EffectKind::seriesWon, kSeriesWonShortSound},
      {EffectKind::announce, kAnnounceSound},
      {EffectKind::rebuke, kRebukeShortSound},
      {EffectKind::won, kWonShortSound},
      {EffectKind::farewell, kFarewellBellSound},
      {EffectKind::shuffle, kShuffleSound},
      {EffectKind::lost, kLostLongSound},
  }};
  return places;
}

bool soundHeard(int soundOption, SoundNeed need) {
  return need == SoundNeed::anySound ? soundOption != 0 : soundOption > 1;
}

SoundCue passSound(int seat) { return SoundCue{kPassClip, seat}; }

bool passHeard(int soundOption, int seat) {
  return soundHeard(soundOption, seat == 4 ? SoundNeed::voices : SoundNeed::anySound);
}

SoundCue promptSound() { return SoundCue{kPromptClip, 0}; }

SoundCue voiceSampleSound(int listIndex) { return SoundCue{kGreetingClip, listIndex - 1}; }

SoundCue greetingSound(double u) {
  if (u < 1.0 / 3.0) return kGreetingChimeSound;
  if (u < 2.0 / 3.0) return SoundCue{kGreetingClip, 0};
  return SoundCue{kSecondGreetingClip, 0};
}

SoundCue farewellSound(double u) {
  const double r = 4 * u;
  if (r < 1) return kFarewellChimeSound;
  if (r <= 2) return kFarewellBellSound;
  if (r <= 3) return SoundCue{kSecondFarewellClip, 0};
  return SoundCue{kFarewellClip, 0};
}

SoundCue reproachSound(double u) {
  if (u < 0.2) return kRebukeLongSound;
  if (u <= 0.4) return SoundCue{kPromptClip, 0};
  if (u <= 0.5) return SoundCue{kRebukeClip, 0};
  if (u <= 0.6) return SoundCue{kLongRebukeClip, 0};
  if (u <= 0.8) return SoundCue{kSecondRebukeClip, 0};
  return kRebukeShortSound;
}

SoundCue winSound(double u) { return u < 0.5 ? kWonShortSound : kWonLongSound; }

SoundCue lossSound(double u) { return u < 0.7 ? kLostShortSound : kLostLongSound; }

SoundCue seriesWonSound(double u) { return u < 0.5 ? kSeriesWonShortSound : kSeriesWonLongSound; }

}  // namespace skat
