#include "rules/random_source.h"

#include <chrono>

namespace skat {

namespace {

// The clock reading used as a seed. Whole seconds would give two biddings
// started within one second the same numbers, so the reading keeps its
// nanoseconds.
std::uint32_t clockSeed() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  std::seed_seq sequence{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  std::uint32_t seed = 0;
  sequence.generate(&seed, &seed + 1);
  return seed;
}

}  // namespace

double unitInterval(std::mt19937& generator) { return static_cast<double>(generator()) / 4294967296.0; }

ClockRandom::ClockRandom() : generator_(clockSeed()) {}

double ClockRandom::next() { return unitInterval(generator_); }

void ClockRandom::reseedFromClock() { generator_.seed(clockSeed()); }

DeterministicRandom::DeterministicRandom(std::uint32_t seed) : seeds_(seed), generator_(seed) {}

double DeterministicRandom::next() { return unitInterval(generator_); }

void DeterministicRandom::reseedFromClock() { generator_.seed(seeds_()); }

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values) : values_(values) {}

double ScriptedRandom::next() {
  if (values_.empty()) return 0.0;
  const double value = values_[position_];
  if (position_ + 1 < values_.size()) ++position_;
  return value;
}

}  // namespace skat
