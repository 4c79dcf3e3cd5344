// Building blocks of the generated sounds: a mono track of float samples at
// 22050 Hz with tones, glides and noise added at given times, and the fades
// and scaling that turn a track into quiet-edged 16-bit samples. Everything is
// deterministic: the noise comes from a fixed-seed generator.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 22050;

int samplesFor(double seconds);

// A small fixed generator for noise, the same on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  // Uniform in [-1, 1).
  float next();

 private:
  std::uint32_t state_;
};

enum class Timbre {
  sine,   // a plain tone
  bell,   // bright partials that die away
  brass,  // many harmonics, a soft attack
  buzz,   // odd harmonics, hollow and harsh
};

class Track {
 public:
  explicit Track(double seconds);

  // A note from `at` for `length` seconds; `decay` > 0 makes it die away
  // exponentially (per second), 0 holds it to the end.
  void tone(double at, double length, double frequency, double amplitude, Timbre timbre, double decay = 0);
  // A tone whose pitch slides from `from` to `to` Hz.
  void glide(double at, double length, double from, double to, double amplitude, Timbre timbre);
  // Noise through a one-pole low-pass (0 < smoothing < 1, higher is darker),
  // shaped by a rise over `rise` seconds and a fall over the rest.
  void noise(double at, double length, double amplitude, double smoothing, double rise, Noise& source);

  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

 private:
  void note(double at, double length, double from, double to, double amplitude, Timbre timbre, double decay);

  std::vector<float> samples_;
};

// Scales `samples` so that their peak is `peak` (silence stays silent).
void normalize(std::vector<float>& samples, float peak);

// Linear fades over the first and last `fadeSamples` samples.
void fadeEdges(std::vector<float>& samples, int fadeSamples);

// Copies `sound` into `out` from sample `at` on (cut at the end of `out`).
void place(std::vector<float>& out, int at, const std::vector<float>& sound);

// Rounds to 16-bit samples, clipping at full scale.
std::vector<std::int16_t> toPcm(const std::vector<float>& samples);

}  // namespace soundgen
