// The game's one source of random numbers, uniform in [0, 1).
//
// The program reseeds it from the clock at start-up and at every bidding.
// Tests and the simulator use DeterministicRandom, whose "clock" reseeding
// draws the next seed from its own generator, so a whole series replays
// exactly from one seed.
#pragma once

#include <cstdint>
#include <vector>

namespace skat {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A number in [0, 1).
  virtual double next() = 0;
  // Start a new sequence, the way the game does from the clock.
  virtual void reseedFromClock() = 0;
};

// A small, fast generator (SplitMix64): a new sequence costs one number, so
// the game can reseed it at every bidding, and the sequence is the same with
// every compiler and library.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed = 0) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number in [0, 1) from the top 53 bits.
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

 private:
  std::uint64_t state_;
};

// Seeded from the clock.
class ClockRandom final : public RandomSource {
 public:
  ClockRandom();
  double next() override;
  void reseedFromClock() override;

 private:
  SplitMix64 generator_;
};

// Seeded explicitly; reseeding takes the next seed from a second generator
// that was seeded with the same number.
class DeterministicRandom final : public RandomSource {
 public:
  explicit DeterministicRandom(std::uint32_t seed);
  double next() override;
  void reseedFromClock() override;

 private:
  SplitMix64 seeds_;
  SplitMix64 generator_;
};

// Hands out a fixed list of numbers in turn, then repeats the last one; for
// tests that need a given draw.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::initializer_list<double> values);
  double next() override;
  void reseedFromClock() override {}

 private:
  std::vector<double> values_;
  std::size_t position_ = 0;
};

}  // namespace skat
