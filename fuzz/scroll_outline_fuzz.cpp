// The scroll outline reader either refuses a text or gives between 3 and 151
// points, with nothing after a 0,0 pair.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "storage/scroll_outline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto points = skat::parseScrollOutline(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!points) return 0;
  if (points->size() < 3 || points->size() > skat::kMaxOutlinePoints) std::abort();
  for (std::size_t i = 0; i + 1 < points->size(); ++i)
    if ((*points)[i] == skat::OutlinePoint{0, 0}) std::abort();
  return 0;
}
