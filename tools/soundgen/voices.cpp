/*
 * Builds the wave for one voice set by speaking the words of each layout segment and mixing them
 * into a silent buffer at the segment's time. Each phrase is trimmed, respoken faster while it is
 * too long, and resampled only if the top speed still overruns. Only then is it levelled and
 * faded, so both apply to the final length.
 */
#include "voices.h"

#include <algorithm>
#include <cmath>

#include "sound/voice_clips.h"
#include "synth.h"
#include "voice_layout.h"

namespace soundgen {

namespace {

constexpr double kEdgeSeconds = 0.02;  // silence at both ends of a segment
constexpr int kFadeSamples = 110;      // 5 ms
constexpr int kMarginSamples = 110;    // kept around the loud part when trimming
// The threshold scales with the phrase: a peak of 0.5 makes anything up to 0.01 count as silence.
constexpr float kSilence = 0.02f;      // of the peak

std::vector<float> trimSilence(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::fabs(sample));
  const auto loud = [&](float sample) { return std::fabs(sample) > kSilence * peak; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  // Also taken for all-zero input, since the comparison with a zero peak is strict.
  if (first == samples.end()) return {};
  // base() turns the reverse hit into the position just past the last loud sample.
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  const auto from = std::max<std::ptrdiff_t>(0, first - samples.begin() - kMarginSamples);
  const auto to =
      std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(samples.size()), last - samples.begin() + kMarginSamples);
  return std::vector<float>(samples.begin() + from, samples.begin() + to);
}

// Linear resampling to `count` samples (speeds the phrase up and raises it).
std::vector<float> squeeze(const std::vector<float>& samples, int count) {
  std::vector<float> out(static_cast<std::size_t>(count));
  // Maps the first and last samples onto each other: 5 samples into 3 give step 2, reading
  // positions 0, 2 and 4.
  const double step = static_cast<double>(samples.size() - 1) / std::max(1, count - 1);
  for (int i = 0; i < count; ++i) {
    const double at = i * step;
    const auto index = static_cast<std::size_t>(at);
    const double part = at - static_cast<double>(index);
    const float next = index + 1 < samples.size() ? samples[index + 1] : samples[index];
    out[static_cast<std::size_t>(i)] = static_cast<float>(samples[index] * (1 - part) + next * part);
  }
  return out;
}

}  // namespace

VoiceStyle voiceStyle(int voice) {
  switch (voice) {
    case 2: return VoiceStyle{"de+m3", 35, 165};   // Otto
    case 3: return VoiceStyle{"de+f4", 75, 165};   // Vera
    default: return VoiceStyle{"de+f1", 55, 160};  // Ilse
  }
}

std::vector<float> fitWords(const VoiceStyle& style, const std::string& words, int samples) {
  int speed = style.speed;
  std::vector<float> spoken;
  for (;;) {
    spoken = trimSilence(speak(style, words, speed));
    if (static_cast<int>(spoken.size()) <= samples || speed >= kFastestSpeech) break;
    const double over = static_cast<double>(spoken.size()) / samples;
    // At speed 165 and 1.2 times too long, this gives 204 + 1 = 205. The speed rises on every
    // pass, so the loop ends at kFastestSpeech at the latest.
    speed = std::min(kFastestSpeech, static_cast<int>(std::ceil(speed * over * 1.03)) + 1);
  }
  if (static_cast<int>(spoken.size()) > samples) spoken = squeeze(spoken, samples);
  normalize(spoken, 0.8f);
  fadeEdges(spoken, kFadeSamples);
  return spoken;
}

skat::WaveData buildVoiceFile(int voice) {
  const VoiceStyle style = voiceStyle(voice);
  const auto segments = voiceSegments(voice);
  int fileEnd = 0;
  for (const auto& segment : segments) fileEnd = std::max(fileEnd, segment.end);
  std::vector<float> file(static_cast<std::size_t>(samplesFor(fileEnd / 1000.0 + 0.05)), 0.0f);
  for (const auto& segment : segments) {
    const int start = samplesFor(segment.start / 1000.0 + kEdgeSeconds);
    // A segment from 1000 to 1500 ms starts speaking at 1020 and has 460 ms of room.
    const int room = samplesFor((segment.end - segment.start) / 1000.0 - 2 * kEdgeSeconds);
    place(file, start, fitWords(style, clipWords(voice, segment.clip), room));
  }
  return skat::monoWave(kSampleRate, toPcm(file));
}

}  // namespace soundgen
