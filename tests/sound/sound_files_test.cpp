// The generated sound files in the program folder: their format, that every
// effect and clip range holds sound and begins and ends quietly, that the
// voices differ, and that generating again gives the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sound/sound_choice.h"
#include "sound/sound_cues.h"
#include "sound/voice_clips.h"
#include "sound/wave_file.h"
#include "support/temp_dir.h"

namespace skat {
namespace {

// Millisecond positions become sample indexes through this rate, so the format test compares the
// files with it. Another rate would shift every slice.
constexpr int kRate = 22050;
// 32768 is full scale for 16-bit samples, so the floor is about 655 and the edge limit below about
// 328.
constexpr double kNoiseFloor = 0.02 * 32768;  // a range's sound must be louder (RMS)
constexpr double kQuiet = 0.01 * 32768;       // its first and last 5 ms must stay below (peak)

// The file name is appended directly, so SKAT_PROGRAM_FOLDER has to end with a path separator.
std::string programFile(int file) { return std::string(SKAT_PROGRAM_FOLDER) + soundFileName(file); }

// A file that cannot be read gives an empty vector. The range tests assert that it is not empty
// before they slice it.
std::vector<std::int16_t> samplesOf(int file) {
  const auto wave = readWaveFile(programFile(file));
  if (!wave) return {};
  return monoSamples(*wave);
}

// Cuts the half-open range from startMs to endMs. Both ends are clamped to the number of samples,
// so a range past the end of the file gives a shorter or empty part instead of invalid iterators.
// For example, 10 ms is sample 220. The result is double so that later sums of squares cannot
// overflow.
std::vector<double> slice(const std::vector<std::int16_t>& samples, int startMs, int endMs) {
  const auto from = std::min(samples.size(), static_cast<std::size_t>(startMs) * kRate / 1000);
  const auto to = std::min(samples.size(), static_cast<std::size_t>(endMs) * kRate / 1000);
  return std::vector<double>(samples.begin() + static_cast<std::ptrdiff_t>(from),
                             samples.begin() + static_cast<std::ptrdiff_t>(to));
}

double rms(const std::vector<double>& part) {
  double sum = 0;
  for (const double sample : part) sum += sample * sample;
  // An empty part counts as silence; without the check this would divide zero by zero.
  return part.empty() ? 0 : std::sqrt(sum / static_cast<double>(part.size()));
}

// Looks at no more than count samples and stops at the end of the part. Samples swing both ways,
// so the absolute value counts.
double peak(const std::vector<double>& part, std::size_t from, std::size_t count) {
  double largest = 0;
  for (std::size_t i = from; i < std::min(part.size(), from + count); ++i)
    largest = std::max(largest, std::fabs(part[i]));
  return largest;
}

// Sound inside, quiet at both edges.
void expectClip(const std::vector<std::int16_t>& samples, int startMs, int endMs, const std::string& name) {
  const auto part = slice(samples, startMs, endMs);
  // 22050 * 5 / 1000 is 110 samples.
  const std::size_t edge = kRate * 5 / 1000;
  // This has to be an ASSERT: with a part shorter than edge, the unsigned part.size() - edge below
  // would wrap around. It leaves only this function, so the calling loop goes on to the next
  // range.
  ASSERT_GT(part.size(), 2 * edge) << name << " is cut short";
  EXPECT_GT(rms(part), kNoiseFloor) << name << " is silent";
  EXPECT_LT(peak(part, 0, edge), kQuiet) << name << " starts loudly";
  EXPECT_LT(peak(part, part.size() - edge, edge), kQuiet) << name << " ends loudly";
}

TEST(SoundFiles, AreMonoSixteenBitWavesLongEnough) {
  const auto effects = readWaveFile(programFile(kEffectsFile));
  ASSERT_TRUE(effects);
  EXPECT_EQ(effects->sampleRate, kRate);
  EXPECT_EQ(effects->channels, 1);
  EXPECT_EQ(effects->bitsPerSample, 16);
  EXPECT_GE(effects->durationMs(), 24110);
  for (int voice = 1; voice <= kVoiceSets; ++voice) {
    // Voices count from 1 and their files are numbered in a row, so voice 1 is in kFirstVoiceFile
    // itself.
    const auto wave = readWaveFile(programFile(kFirstVoiceFile + voice - 1));
    ASSERT_TRUE(wave) << "voice " << voice;
    EXPECT_EQ(wave->sampleRate, kRate);
    EXPECT_EQ(wave->channels, 1);
    int end = 0;
    // Clip ranges need not rise with the clip number, and some share or contain others, so the
    // latest end is searched for rather than taken from the last clip.
    for (int clip = 1; clip <= kVoiceClips; ++clip) end = std::max(end, voiceClip(voice, clip)->end);
    EXPECT_GE(wave->durationMs(), end) << "voice " << voice;
  }
}

TEST(SoundFiles, EveryEffectHoldsSoundWithQuietEdges) {
  const auto samples = samplesOf(kEffectsFile);
  ASSERT_FALSE(samples.empty());
  for (const auto& place : effectPlaces()) {
    expectClip(samples, place.range.a, place.range.b,
               "effect " + std::to_string(place.range.a) + "-" + std::to_string(place.range.b));
  }
}

TEST(SoundFiles, EveryVoiceClipHoldsSoundWithQuietEdges) {
  for (int voice = 1; voice <= kVoiceSets; ++voice) {
    const auto samples = samplesOf(kFirstVoiceFile + voice - 1);
    ASSERT_FALSE(samples.empty());
    for (int clip = 1; clip <= kVoiceClips; ++clip) {
      const auto range = *voiceClip(voice, clip);
      expectClip(samples, range.start, range.end, "voice " + std::to_string(voice) + " clip " + std::to_string(clip));
    }
  }
}

// The typical pitch of a voice's loud stretches, by autocorrelation (Hz).
double typicalPitch(const std::vector<std::int16_t>& samples) {
  // A frame is 661 samples. The lags run from 55 to 315 samples, which covers pitches from about
  // 400 down to 70 Hz, and even the longest period fits into a frame twice.
  const std::size_t frame = kRate * 30 / 1000;
  const int shortestLag = kRate / 400;
  const int longestLag = kRate / 70;
  std::vector<double> pitches;
  for (std::size_t at = 0; at + frame < samples.size(); at += frame) {
    std::vector<double> part(samples.begin() + static_cast<std::ptrdiff_t>(at),
                             samples.begin() + static_cast<std::ptrdiff_t>(at + frame));
    // Pauses and soft sounds have no clear period and would add arbitrary pitches, so frames below
    // a tenth of full scale are left out.
    if (rms(part) < 0.1 * 32768) continue;
    int bestLag = shortestLag;
    double best = -1e300;
    for (int lag = shortestLag; lag <= longestLag; ++lag) {
      // The sum is not divided by its number of terms. Lag 55 adds 606 products and lag 315 only
      // 346, which favours the true period over its multiples, where a periodic sound matches
      // again.
      double sum = 0;
      for (std::size_t i = 0; i + static_cast<std::size_t>(lag) < part.size(); ++i)
        sum += part[i] * part[i + static_cast<std::size_t>(lag)];
      if (sum > best) {
        best = sum;
        bestLag = lag;
      }
    }
    pitches.push_back(static_cast<double>(kRate) / bestLag);
  }
  if (pitches.empty()) return 0;
  // The median is used because a few frames with a wrong period would pull an average away.
  // nth_element puts just this one element in its sorted place, which is all that is read.
  std::nth_element(pitches.begin(), pitches.begin() + static_cast<std::ptrdiff_t>(pitches.size() / 2), pitches.end());
  return pitches[pitches.size() / 2];
}

TEST(SoundFiles, TheThreeVoicesSoundDifferent) {
  const double ilse = typicalPitch(samplesOf(21));
  const double otto = typicalPitch(samplesOf(22));
  const double vera = typicalPitch(samplesOf(23));
  std::cout << "typical pitch: Ilse " << ilse << " Hz, Otto " << otto << " Hz, Vera " << vera << " Hz\n";
  // If the lower of Ilse and Vera were at 200 Hz, Otto would have to be below 150 Hz and the
  // higher of the two above 220 Hz.
  EXPECT_LT(otto, 0.75 * std::min(ilse, vera));
  EXPECT_GT(std::max(ilse, vera), 1.1 * std::min(ilse, vera));
}

TEST(SoundFiles, GeneratingAgainGivesTheSameBytes) {
  test::TempDir folder;
  // Both paths are quoted because the shell would split them at spaces.
  const std::string command = std::string("\"") + SKAT_SOUNDGEN + "\" \"" + folder.folder() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const int file : {2, 21, 22, 23}) {
    const auto again = test::readFile(folder.file(soundFileName(file)));
    // Two empty results would compare equal, so the new file must have content first.
    EXPECT_FALSE(again.empty());
    EXPECT_TRUE(again == test::readFile(programFile(file))) << soundFileName(file) << " differs";
  }
}

}  // namespace
}  // namespace skat
