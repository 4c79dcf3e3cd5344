// The game's one source of random numbers, uniform in [0, 1).
//
// The program reseeds it from the clock at start-up and at every bidding.
// Tests and the simulator use DeterministicRandom, whose "clock" reseeding
// draws the next seed from its own generator, so a whole series replays
// exactly from one seed.
#pragma once

#include <cstdint>
#include <random>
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

// Turns one 32-bit draw of a Mersenne twister into [0, 1); the twister is
// fully specified, so the sequence is the same with every library.
double unitInterval(std::mt19937& generator);

// Seeded from the clock.
class ClockRandom final : public RandomSource {
 public:
  ClockRandom();
  double next() override;
  void reseedFromClock() override;

 private:
  std::mt19937 generator_;
};

// Seeded explicitly; reseeding takes the next seed from a second generator
// that was seeded with the same number.
class DeterministicRandom final : public RandomSource {
 public:
  explicit DeterministicRandom(std::uint32_t seed);
  double next() override;
  void reseedFromClock() override;

 private:
  std::mt19937 seeds_;
  std::mt19937 generator_;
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
