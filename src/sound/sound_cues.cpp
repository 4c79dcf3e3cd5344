/*
 * Maps the moments of the game to cues, where a cue either bounds an effect or names a voice clip
 * and a seat. momentSound dispatches: it returns fixed cues itself and passes u on to the
 * functions that draw. The same u always gives the same cue, so the randomness is the caller's.
 * momentSound does not consult soundPlays; a caller has to ask that separately.
 */
#include "sound/sound_cues.h"

namespace skat {

// Each entry starts where the one before ends (0 to 2200, 2200 to 7260, 7260 to 7970), so the
// order matters. A kind may appear twice, as a long and a short form.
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

bool soundPlays(int soundOption, SoundMoment moment, int seat) {
  switch (moment) {
    case SoundMoment::greeting:
    case SoundMoment::shuffle:
    case SoundMoment::seriesWon: return soundOption != 0;
    // voiceSet has no separate voice for seat 4 and falls back to set 1, which is also the voice
    // of seat 1.
    case SoundMoment::seatPass: return soundOption != 0 && !(soundOption == 5 && seat == 4);
    default: return soundOption > 1;
  }
}

// Has to list exactly the moments for which momentSound passes u on.
bool soundIsDrawn(SoundMoment moment) {
  switch (moment) {
    case SoundMoment::greeting:
    case SoundMoment::farewell:
    case SoundMoment::rebuke:
    case SoundMoment::won:
    case SoundMoment::lost:
    case SoundMoment::seriesWon: return true;
    default: return false;
  }
}

SoundCue momentSound(SoundMoment moment, int seat, double u) {
  switch (moment) {
    case SoundMoment::greeting: return greetingSound(u);
    case SoundMoment::farewell: return farewellSound(u);
    case SoundMoment::shuffle: return kShuffleSound;
    case SoundMoment::seatPass:
    case SoundMoment::humanPass: return passSound(seat);
    case SoundMoment::prompt: return promptSound();
    case SoundMoment::cardToSkat: return kCardToSkatSound;
    case SoundMoment::announce: return kAnnounceSound;
    case SoundMoment::rebuke: return reproachSound(u);
    case SoundMoment::trickGathered: return kTrickGatheredSound;
    case SoundMoment::won: return winSound(u);
    case SoundMoment::lost: return lossSound(u);
    case SoundMoment::seriesWon: return seriesWonSound(u);
    case SoundMoment::returnToMenu: return kReturnToMenuSound;
  }
  // Reached only by a value outside the enumerators; the cue 0, 0 is an empty range, which
  // decideSound turns into nothing.
  return {};
}

SoundCue passSound(int seat) { return SoundCue{kPassClip, seat}; }

SoundCue promptSound() { return SoundCue{kPromptClip, 0}; }

// List index 3 becomes seat 2. voiceSet looks at the seat only under option 5; options 2 to 4 fix
// the voice by themselves.
SoundCue voiceSampleSound(int listIndex) { return SoundCue{kGreetingClip, listIndex - 1}; }

SoundCue greetingSound(double u) {
  if (u < 1.0 / 3.0) return kGreetingChimeSound;
  if (u < 2.0 / 3.0) return SoundCue{kGreetingClip, 0};
  return SoundCue{kSecondGreetingClip, 0};
}

// Four equal shares: u = 0.3 gives r = 1.2 and the bell.
SoundCue farewellSound(double u) {
  const double r = 4 * u;
  if (r < 1) return kFarewellChimeSound;
  if (r <= 2) return kFarewellBellSound;
  if (r <= 3) return SoundCue{kSecondFarewellClip, 0};
  return SoundCue{kFarewellClip, 0};
}

// Uneven shares: the two effects, the prompt clip and the second rebuke clip take a fifth each,
// the other two clips a tenth each. For example, u = 0.45 gives kRebukeClip.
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
