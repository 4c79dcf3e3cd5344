/*
 * Checks how a voice file is divided into segments, each with a start, an end and the clip whose
 * words it speaks. The clip ranges the game plays come from skat::voiceClip, and the segments must
 * fit them exactly, even where one clip lies inside another.
 */
#include "soundgen/voice_layout.h"

#include <gtest/gtest.h>

#include "sound/voice_clips.h"

namespace soundgen {
namespace {

TEST(VoiceLayout, EveryClipIsMadeOfWholeSegments) {
  for (int voice = 1; voice <= skat::kVoiceSets; ++voice) {
    const auto segments = voiceSegments(voice);
    for (std::size_t i = 1; i < segments.size(); ++i) {
      // Gaps between segments are allowed, but the order must rise: the walk below depends on it.
      EXPECT_LE(segments[i - 1].end, segments[i].start) << "voice " << voice;
    }
    for (int clip = 1; clip <= skat::kVoiceClips; ++clip) {
      const auto range = *skat::voiceClip(voice, clip);
      // The segments inside the clip cover it from end to end.
      int reached = range.start;
      // A segment lies wholly inside the clip or wholly outside. For Ilse's clip 18, from 10012 to
      // 12354, the first segment moves reached to 11081, and the next must start there.
      for (const auto& segment : segments) {
        if (segment.start < range.start || segment.end > range.end) {
          EXPECT_TRUE(segment.end <= range.start || segment.start >= range.end)
              << "voice " << voice << " clip " << clip << " cuts a segment";
          continue;
        }
        EXPECT_EQ(segment.start, reached) << "voice " << voice << " clip " << clip;
        reached = segment.end;
        // The segment may carry another clip's number, as 16 does inside 18, so the words are
        // looked up by segment.clip.
        EXPECT_FALSE(clipWords(voice, segment.clip).empty());
      }
      EXPECT_EQ(reached, range.end) << "voice " << voice << " clip " << clip;
    }
  }
}

TEST(VoiceLayout, ContainedClipsOpenTheLargerOne) {
  // Ilse's rebuke 18 begins with her "Was?" (clip 16).
  const auto ilse = voiceSegments(1);
  const auto opening = std::find_if(ilse.begin(), ilse.end(), [](const auto& s) { return s.start == 10012; });
  ASSERT_NE(opening, ilse.end());
  EXPECT_EQ(opening->clip, 16);
  EXPECT_EQ(opening->end, 11081);
  EXPECT_EQ(std::next(opening)->clip, 18);
  // Vera's greetings 15 and 19 share one range and one phrase.
  const auto vera = voiceSegments(3);
  const auto greeting = std::find_if(vera.begin(), vera.end(), [](const auto& s) { return s.start == 9510; });
  ASSERT_NE(greeting, vera.end());
  // The shared range appears under the lower number.
  EXPECT_EQ(greeting->clip, 15);
  EXPECT_EQ(greeting->end, 10370);
}

TEST(VoiceLayout, TheGameClipsSayWhatTheyAreFor) {
  EXPECT_EQ(clipWords(1, 13), "Passe");
  EXPECT_EQ(clipWords(2, 16), "Was?");
  EXPECT_EQ(clipWords(3, 14), "Tschüss!");
}

}  // namespace
}  // namespace soundgen
