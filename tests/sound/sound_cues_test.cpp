/*
 * Checks that the effect ranges lie end to end in their file, and which cue each chooser returns.
 * The choosers take the random number u as an argument, so a test can pick the exact value and get
 * a repeatable answer.
 */
#include "sound/sound_cues.h"

#include <gtest/gtest.h>

namespace skat {
namespace {

TEST(EffectPlaces, FillTheEffectsFileWithoutGaps) {
  int end = 0;
  for (const auto& place : effectPlaces()) {
    // The end b of a place is the start a of the next one, so both a gap and an overlap fail here.
    EXPECT_EQ(place.range.a, end);
    EXPECT_GT(place.range.b, place.range.a);
    end = place.range.b;
  }
  EXPECT_EQ(end, 24110);
}

TEST(RandomCues, ReproachFollowsTheChances) {
  // The pairs sit at the limits of the bands: 0.2 already gives cue 16, 0.4 still does and 0.41
  // gives 17. A swapped < and <= would show up.
  const std::pair<double, SoundCue> cases[] = {
      {0.0, kRebukeLongSound},
      {0.19, kRebukeLongSound},
      {0.2, {16, 0}},
      {0.4, {16, 0}},
      {0.41, {17, 0}},
      {0.5, {17, 0}},
      {0.55, {18, 0}},
      {0.6, {18, 0}},
      {0.7, {20, 0}},
      {0.8, {20, 0}},
      {0.81, kRebukeShortSound},
      {0.999, kRebukeShortSound},
  };
  for (const auto& [u, cue] : cases) EXPECT_EQ(reproachSound(u), cue) << u;
}

TEST(RandomCues, FarewellGreetingAndResults) {
  EXPECT_EQ(farewellSound(0.0), kFarewellChimeSound);
  // The r in these notes is 4 * u. So 0.6 gives 2.4, which falls in the band up to 3, and 0.9
  // gives 3.6, beyond it.
  EXPECT_EQ(farewellSound(0.25), kFarewellBellSound);  // r = 1
  EXPECT_EQ(farewellSound(0.5), kFarewellBellSound);   // r = 2
  EXPECT_EQ(farewellSound(0.6), (SoundCue{21, 0}));
  EXPECT_EQ(farewellSound(0.75), (SoundCue{21, 0}));  // r = 3
  EXPECT_EQ(farewellSound(0.9), (SoundCue{14, 0}));

  EXPECT_EQ(greetingSound(0.1), kGreetingChimeSound);
  EXPECT_EQ(greetingSound(0.5), (SoundCue{15, 0}));
  EXPECT_EQ(greetingSound(0.9), (SoundCue{19, 0}));

  EXPECT_EQ(winSound(0.49), kWonShortSound);
  EXPECT_EQ(winSound(0.5), kWonLongSound);
  EXPECT_EQ(lossSound(0.69), kLostShortSound);
  EXPECT_EQ(lossSound(0.7), kLostLongSound);
  EXPECT_EQ(seriesWonSound(0.2), kSeriesWonShortSound);
  EXPECT_EQ(seriesWonSound(0.7), kSeriesWonLongSound);
}

TEST(PassSound, SpokenByThePassingSeat) { EXPECT_EQ(passSound(3), (SoundCue{13, 3})); }

TEST(VoiceSample, SpeaksAsTheChosenListEntry) {
  // The speaker is the list entry less one.
  EXPECT_EQ(voiceSampleSound(3), (SoundCue{15, 2}));  // "Otto"
  EXPECT_EQ(voiceSampleSound(5), (SoundCue{15, 4}));  // "All 3 Players": Ilse
}

}  // namespace
}  // namespace skat
