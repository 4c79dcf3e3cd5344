// The sounds the game plays at its moments, as arguments of playSound(a, b),
// and the random choices between them. The callers check whether the sound
// option lets a cue be heard (soundHeard) before they play it.
#pragma once

#include <array>

namespace skat {

struct SoundCue {
  int a = 0;  // effect start in ms, or a voice clip number
  int b = 0;  // effect end in ms, or the speaking seat (0: no one)
  bool operator==(const SoundCue&) const = default;
};

// The kinds of effect in "2.crd".
enum class EffectKind {
  returnToMenu,
  seriesWon,
  trickGathered,
  lost,
  won,
  cardToSkat,
  farewell,
  greeting,
  rebuke,
  announce,
  shuffle,
};

// Effects of "2.crd" (from, to in milliseconds).
inline constexpr SoundCue kReturnToMenuSound{0, 2200};
inline constexpr SoundCue kSeriesWonLongSound{2200, 7260};
inline constexpr SoundCue kTrickGatheredSound{7260, 7970};
inline constexpr SoundCue kLostShortSound{7970, 8300};
inline constexpr SoundCue kWonLongSound{8300, 11340};
inline constexpr SoundCue kCardToSkatSound{11340, 12620};
inline constexpr SoundCue kFarewellChimeSound{12620, 13440};
inline constexpr SoundCue kGreetingChimeSound{13440, 14300};
inline constexpr SoundCue kRebukeLongSound{14300, 17120};
inline constexpr SoundCue kSeriesWonShortSound{17120, 18940};
inline constexpr SoundCue kAnnounceSound{18940, 19440};
inline constexpr SoundCue kRebukeShortSound{19440, 20930};
inline constexpr SoundCue kWonShortSound{20930, 22180};
inline constexpr SoundCue kFarewellBellSound{22180, 22910};
inline constexpr SoundCue kShuffleSound{22910, 23710};
inline constexpr SoundCue kLostLongSound{23710, 24110};

struct EffectPlace {
  EffectKind kind;
  SoundCue range;
};

// Every effect of "2.crd" in file order; together they fill the file.
const std::array<EffectPlace, 16>& effectPlaces();

// Voice clips the game speaks.
inline constexpr int kPassClip = 13;
inline constexpr int kFarewellClip = 14;
inline constexpr int kGreetingClip = 15;
inline constexpr int kPromptClip = 16;  // "Was?"
inline constexpr int kRebukeClip = 17;
inline constexpr int kLongRebukeClip = 18;
inline constexpr int kSecondGreetingClip = 19;
inline constexpr int kSecondRebukeClip = 20;
inline constexpr int kSecondFarewellClip = 21;

// What a cue needs of the sound option: any sound (not 0), or the voices
// (above 1, that is not "Part Sound").
enum class SoundNeed { anySound, voices };
bool soundHeard(int soundOption, SoundNeed need);

// A seat's pass in the bidding, spoken by that seat. A computer seat's pass is
// heard with any sound, the human's (seat 4) only with the voices.
SoundCue passSound(int seat);
bool passHeard(int soundOption, int seat);

// The bidding's prompts ("Was?"), with the voices.
SoundCue promptSound();

// The sample of a voice chosen in the Preferences list (list index 2..5).
SoundCue voiceSampleSound(int listIndex);

// Random choices; u is a random number in [0, 1).
// The greeting at the first showing of the main menu (any sound).
SoundCue greetingSound(double u);
// Leaving the game (voices).
SoundCue farewellSound(double u);
// The rebuke when the human does not follow suit (voices).
SoundCue reproachSound(double u);
// The declarer wins the hand (voices).
SoundCue winSound(double u);
// The declarer loses the hand, or the bid is not reached (voices).
SoundCue lossSound(double u);
// A seat wins the series (any sound).
SoundCue seriesWonSound(double u);

}  // namespace skat
