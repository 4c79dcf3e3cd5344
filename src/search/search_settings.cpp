/*
 * Folds the seed, each byte of the deal and then a, b and c into one 64-bit hash by xor and
 * multiply, so their order matters.
 */
#include "search/search_settings.h"

#include <initializer_list>

namespace skat {

std::uint64_t decisionSeed(std::uint64_t seed, const void* dealBytes, std::size_t size, int a, int b, int c) {
  std::uint64_t h = 1469598103934665603ull ^ seed;
  const auto* bytes = static_cast<const unsigned char*>(dealBytes);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  for (int v : {a, b, c}) h = (h ^ static_cast<std::uint64_t>(v + 1000)) * 1099511628211ull;
  return h;
}

}  // namespace skat
