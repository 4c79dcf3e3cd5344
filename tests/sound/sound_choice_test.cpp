#include "sound/sound_choice.h"

#include <gtest/gtest.h>

namespace skat {
namespace {

TEST(VoiceSet, FollowsTheSoundOptionAndTheSpeaker) {
  struct Case {
    int soundOption;
    int speaker;
    int voice;
  };
  const Case cases[] = {
      {0, 2, 1},   {1, 2, 1}, {1, 3, 1},                         // no sound, "Part Sound": Ilse
      {2, 0, 1},   {2, 3, 1}, {3, 1, 2},  {3, 4, 2}, {4, 0, 3},  // one voice for everyone
      {5, 1, 1},   {5, 2, 2}, {5, 3, 3},                         // "All 3 Players": each seat its own
      {5, 4, 1},   {5, 0, 1}, {5, -1, 1},                        // the human and no one speak as Ilse
      {999, 2, 1},                                               // the Preferences loading marker
  };
  for (const auto& c : cases) {
    EXPECT_EQ(voiceSet(c.soundOption, c.speaker), c.voice) << "option " << c.soundOption << " speaker " << c.speaker;
  }
}

TEST(DecideSound, EffectsComeFromTheEffectsFile) {
  EXPECT_EQ(decideSound(22910, 23710, 1), (SoundRequest{2, 22910, 23710}));
  EXPECT_EQ(decideSound(0, 2200, 5), (SoundRequest{2, 0, 2200}));
  EXPECT_EQ(decideSound(41, 500, 5), (SoundRequest{2, 41, 500}));
  EXPECT_FALSE(decideSound(8300, 8300, 2));  // empty range
  EXPECT_FALSE(decideSound(9000, 8300, 2));  // backward range
}

TEST(DecideSound, ClipsAreSpokenInTheChosenVoice) {
  // A pass by seat 2 with "All 3 Players" is Otto's.
  EXPECT_EQ(decideSound(13, 2, 5), (SoundRequest{22, 6845, 7482}));
  // The human's pass and the rebukes (no speaker) are Ilse's.
  EXPECT_EQ(decideSound(13, 4, 5), (SoundRequest{21, 7949, 8606}));
  EXPECT_EQ(decideSound(18, 0, 5), (SoundRequest{21, 10012, 12354}));
  // "Part Sound": Ilse for everyone.
  EXPECT_EQ(decideSound(13, 3, 1), (SoundRequest{21, 7949, 8606}));
  // Vera's greeting 19 shares the range of her greeting 15.
  EXPECT_EQ(decideSound(19, 0, 4), (SoundRequest{23, 9510, 10370}));
}

TEST(DecideSound, ClipNumbersWithoutAnEntryPlayNothing) {
  EXPECT_FALSE(decideSound(22, 0, 2));
  EXPECT_FALSE(decideSound(40, 1, 5));
  EXPECT_FALSE(decideSound(-3, 100, 2));
}

TEST(SoundFileName, IsTheNumberWithCrd) {
  EXPECT_EQ(soundFileName(2), "2.crd");
  EXPECT_EQ(soundFileName(23), "23.crd");
}

}  // namespace
}  // namespace skat
