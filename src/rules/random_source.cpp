#include "rules/random_source.h"

#include <chrono>

namespace skat {

namespace {

// The clock reading used as a seed. Whole seconds would give two biddings
// started within one second the same numbers, so the reading keeps its
// nanoseconds.
std::uint64_t clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

ClockRandom::ClockRandom() : generator_(clockSeed()) {}

double ClockRandom::next() { return generator_.unit(); }

void ClockRandom::reseedFromClock() { generator_ = SplitMix64(clockSeed()); }

// The two generators start from different points of the seed so that the
// first numbers of a series and the seeds of its biddings differ.
DeterministicRandom::DeterministicRandom(std::uint32_t seed) : seeds_(~std::uint64_t{seed}), generator_(seed) {}

double DeterministicRandom::next() { return generator_.unit(); }

void DeterministicRandom::reseedFromClock() { generator_ = SplitMix64(seeds_.next()); }

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values) : values_(values) {}

double ScriptedRandom::next() {
  if (values_.empty()) return 0.0;
  const double value = values_[position_];
  if (position_ + 1 < values_.size()) ++position_;
  return value;
}

}  // namespace skat
