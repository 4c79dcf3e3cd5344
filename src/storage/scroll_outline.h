// The outline of the scroll message window ("7.crd"): numbers read in pairs
// (x, y) in pixels of the scroll pictures at their design size, separated by
// commas, blanks or line ends. Reading stops at the end of the file or after
// a pair 0,0, which is the last point; an outline has at most 151 points.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skat {

inline constexpr std::size_t kMaxOutlinePoints = 151;
inline constexpr const char* kScrollOutlineFile = "7.crd";

struct OutlinePoint {
  int x = 0;
  int y = 0;
  bool operator==(const OutlinePoint&) const = default;
};

// The points of an outline text; nullopt when it holds something that is not
// a number (a damaged file) or fewer than three points.
std::optional<std::vector<OutlinePoint>> parseScrollOutline(std::string_view text);

// Reads the outline file; nullopt when it cannot be read or is damaged.
std::optional<std::vector<OutlinePoint>> readScrollOutline(const std::string& path);

}  // namespace skat
