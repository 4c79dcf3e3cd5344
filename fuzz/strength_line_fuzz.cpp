// The strength line reader either refuses a line or gives a strength for
// every computer seat that it writes back and reads again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/strength_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const auto strengths = skat::parseStrengthLine(line);
  if (!strengths) return 0;
  const auto again = skat::parseStrengthLine(skat::strengthLine(*strengths));
  if (!again) std::abort();
  for (std::size_t seat = 1; seat <= 3; ++seat)
    if ((*again)[seat] != (*strengths)[seat]) std::abort();
  if ((*strengths)[skat::kHumanSeat] != (*strengths)[1]) std::abort();
  return 0;
}
