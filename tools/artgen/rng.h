// A small deterministic random generator, so that every run of the generator
// draws the same pictures on every machine.
#pragma once

#include <cstdint>

namespace artgen {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  std::uint64_t nextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  double next() { return double(nextBits() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }
  int below(int n) { return int(next() * n); }

 private:
  std::uint64_t state_;
};

// A hash of lattice coordinates in [0, 1), used by the noise functions.
inline double latticeValue(int x, int y, std::uint32_t seed) {
  std::uint64_t h = std::uint64_t(std::uint32_t(x)) * 0x8DA6B343u ^ std::uint64_t(std::uint32_t(y)) * 0xD8163841u ^
                    std::uint64_t(seed) * 0xCB1AB31Fu;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  return double(h >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace artgen
