/*
 * Renders notes and noise into float samples and turns those into 16-bit ones. Track takes times
 * in seconds, converts them with samplesFor() and adds each sound to what is already there, so
 * overlapping sounds mix and may pass 1.0. The free functions then scale, fade, mix and convert
 * whole buffers. Start times and positions must not be negative, since only the end of a buffer is
 * checked.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// One period of the timbre at phase p (radians).
double wave(Timbre timbre, double p) {
  switch (timbre) {
    case Timbre::sine: return std::sin(p);
    case Timbre::bell:
      // The upper partials are no whole multiples of the first, so this wave does not repeat every
      // 2 pi.
      return std::sin(p) + 0.5 * std::sin(2.76 * p) + 0.25 * std::sin(5.4 * p) + 0.12 * std::sin(8.93 * p);
    case Timbre::brass: {
      double sum = 0;
      for (int k = 1; k <= 8; ++k) sum += std::sin(k * p) / k;
      return 0.6 * sum;
    }
    case Timbre::buzz: {
      double sum = 0;
      for (int k = 1; k <= 11; k += 2) sum += std::sin(k * p) / k;
      return 0.9 * sum;
    }
  }
  return 0;
}

// A soft start and end so that no note clicks.
double noteEdge(Timbre timbre, double t, double length) {
  const double attack = timbre == Timbre::brass ? 0.03 : 0.005;
  // A short note gives at most a quarter of its length to the release: 0.1 s leaves 0.025 s.
  const double release = std::min(0.04, length / 4);
  double gain = 1;
  if (t < attack) gain = t / attack;
  if (length - t < release) gain = std::min(gain, (length - t) / release);
  return std::max(gain, 0.0);
}

}  // namespace

int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

float Noise::next() {
  // A state of 0 would stay 0 for good, which is why the constructor replaces a seed of 0. The
  // 32-bit result is divided by 2^31 to span 0 to 2, then moved down by 1.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

Track::Track(double seconds) : samples_(static_cast<std::size_t>(samplesFor(seconds)), 0.0f) {}

void Track::tone(double at, double length, double frequency, double amplitude, Timbre timbre, double decay) {
  note(at, length, frequency, frequency, amplitude, timbre, decay);
}

void Track::glide(double at, double length, double from, double to, double amplitude, Timbre timbre) {
  note(at, length, from, to, amplitude, timbre, 0);
}

void Track::note(double at, double length, double from, double to, double amplitude, Timbre timbre, double decay) {
  const int first = samplesFor(at);
  const int count = samplesFor(length);
  double phase = 0;
  for (int i = 0; i < count && first + i < static_cast<int>(samples_.size()); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double frequency = from + (to - from) * t / length;
    const double gain = amplitude * noteEdge(timbre, t, length) * std::exp(-decay * t);
    samples_[static_cast<std::size_t>(first + i)] += static_cast<float>(gain * wave(timbre, phase));
    // The phase is summed step by step because the frequency can change on the way. A glide from
    // 440 to 880 Hz over 1 s has made 275 cycles at 0.5 s, where 660 Hz times 0.5 s would give
    // 330. It is not wrapped at 2 pi, which would make the bell jump.
    phase += kTwoPi * frequency / kSampleRate;
  }
}

void Track::noise(double at, double length, double amplitude, double smoothing, double rise, Noise& source) {
  const int first = samplesFor(at);
  const int count = samplesFor(length);
  double filtered = 0;
  for (int i = 0; i < count && first + i < static_cast<int>(samples_.size()); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    filtered = smoothing * filtered + (1 - smoothing) * source.next();
    const double shape = t < rise ? t / rise : std::max(0.0, (length - t) / (length - rise));
    samples_[static_cast<std::size_t>(first + i)] += static_cast<float>(amplitude * shape * filtered);
  }
}

void normalize(std::vector<float>& samples, float peak) {
  float largest = 0;
  for (const float sample : samples) largest = std::max(largest, std::fabs(sample));
  // Silence has no peak to scale by and would divide by 0.
  if (largest <= 0) return;
  const float scale = peak / largest;
  for (float& sample : samples) sample *= scale;
}

void fadeEdges(std::vector<float>& samples, int fadeSamples) {
  const int count = static_cast<int>(samples.size());
  // Half the length at most, so the fades do not overlap: 100 samples with a fade of 110 get 50 at
  // each end.
  const int fade = std::min(fadeSamples, count / 2);
  for (int i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(fade);
    samples[static_cast<std::size_t>(i)] *= gain;
    samples[static_cast<std::size_t>(count - 1 - i)] *= gain;
  }
}

void place(std::vector<float>& out, int at, const std::vector<float>& sound) {
  for (std::size_t i = 0; i < sound.size() && at + i < out.size(); ++i) out[at + i] += sound[i];
}

std::vector<std::int16_t> toPcm(const std::vector<float>& samples) {
  std::vector<std::int16_t> out;
  out.reserve(samples.size());
  for (const float sample : samples) {
    // Clamped first, because a larger value would not fit 16 bits; 0.7 becomes 22937.
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    out.push_back(static_cast<std::int16_t>(value));
  }
  return out;
}

}  // namespace soundgen
