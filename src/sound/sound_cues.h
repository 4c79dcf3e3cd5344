// The sounds the game plays at its moments, as arguments of playSound(a, b),
// the random choices between them, and the one rule that decides from the
// sound option whether a moment's sound is heard (soundPlays).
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

// The moments of the game that have a sound.
enum class SoundMoment {
  greeting,       // the first showing of the main menu
  farewell,       // quitting
  shuffle,        // each new deal
  seatPass,       // a seat passes in the bidding (a computer seat, or seat 4 played by the computer)
  humanPass,      // the human passes
  prompt,         // the bidding's prompts ("Was?") for a bid that is refused
  cardToSkat,     // the human moves a card between hand and skat
  announce,       // a computer declarer announces its game
  rebuke,         // the human plays a card that does not follow suit
  trickGathered,  // a trick is collected (not the last)
  won,            // the declarer wins the hand
  lost,           // the declarer loses the hand, or the bid is not reached
  seriesWon,      // a seat wins the series
  returnToMenu,   // back to the main menu during a game
};

// The one sound rule: whether the sound of `moment` is heard under
// `soundOption` (0 none, 1 "Part Sound", 2..4 one voice, 5 "All 3 Players").
// `seat` is the seat the moment belongs to (the passing seat), 0 for none.
// Any sound hears the greeting, the shuffle, a seat's pass and the series
// result; everything else needs the voices (above 1). With "All 3 Players"
// seat 4's pass is not spoken when the computer passes for it.
bool soundPlays(int soundOption, SoundMoment moment, int seat = 0);

// Whether the sound of `moment` is one of several drawn at random.
bool soundIsDrawn(SoundMoment moment);

// The sound of `moment` for `seat`; u in [0, 1) chooses where the sound is
// drawn at random (see soundIsDrawn).
SoundCue momentSound(SoundMoment moment, int seat, double u);

// A seat's pass in the bidding, spoken by that seat.
SoundCue passSound(int seat);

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
