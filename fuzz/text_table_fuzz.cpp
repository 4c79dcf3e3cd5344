// The text table reader takes any bytes without failing, keeps its numbers
// in range, and leaves no line-break marker in a text.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "rules/text_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const skat::TextTable table = skat::parseTextTable(in);
  for (int language = 0; language < skat::kLanguages; ++language) {
    if (table.entries[static_cast<std::size_t>(language)].size() != skat::kMaxTextNumber + 1) std::abort();
    for (const std::string& text : table.entries[static_cast<std::size_t>(language)]) {
      std::string lower = text;
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      if (lower.find("vbcrlf") != std::string::npos) std::abort();
    }
  }
  return 0;
}
