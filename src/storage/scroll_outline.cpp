/*
 * Turns text of signed whole numbers into outline points, refusing the whole text at the first
 * malformed or oversized number. readScrollOutline hands the start of the file, at most 64 KiB, to
 * parseScrollOutline, which takes the numbers two by two.
 */
#include "storage/scroll_outline.h"

#include "storage/file_read.h"

namespace skat {

namespace {

constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr long kMaxCoordinate = 100000;

bool isSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::vector<OutlinePoint>> parseScrollOutline(std::string_view text) {
  std::vector<OutlinePoint> points;
  std::vector<int> numbers;
  std::size_t pos = 0;
  while (pos < text.size() && points.size() < kMaxOutlinePoints) {
    while (pos < text.size() && isSeparator(text[pos])) ++pos;
    if (pos >= text.size()) break;
    bool negative = false;
    if (text[pos] == '-' || text[pos] == '+') negative = text[pos++] == '-';
    long value = 0;
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      value = value * 10 + (text[pos] - '0');
      // Checked after each digit, so value never passes 1000009 and cannot overflow, however many
      // digits follow.
      if (value > kMaxCoordinate) return std::nullopt;
      ++pos;
    }
    if (pos == start || (pos < text.size() && !isSeparator(text[pos]))) return std::nullopt;
    numbers.push_back(static_cast<int>(negative ? -value : value));
    // A last x without its y stays in numbers and is dropped. A closing 0,0 is stored before the
    // loop ends, so it counts towards the three points needed.
    if (numbers.size() == 2) {
      points.push_back({numbers[0], numbers[1]});
      numbers.clear();
      if (points.back() == OutlinePoint{0, 0}) break;
    }
  }
  if (points.size() < 3) return std::nullopt;
  return points;
}

std::optional<std::vector<OutlinePoint>> readScrollOutline(const std::string& path) {
  const auto text = readFileStart(path, kMaxFileBytes);
  if (!text) return std::nullopt;
  return parseScrollOutline(*text);
}

}  // namespace skat
