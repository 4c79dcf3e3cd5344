// The tournament list reader either drops a text whole or gives rows that it
// writes back and reads again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/list_sheet_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto rows = skat::parseListSheet(text);
  if (rows.empty()) return 0;
  if (skat::parseListSheet(skat::listSheetText(rows)) != rows) std::abort();
  return 0;
}
