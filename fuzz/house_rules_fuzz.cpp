// The house rules reader either refuses a text or gives rules that it writes
// back and reads again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/house_rules_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto rules = skat::parseHouseRules(text);
  if (!rules) return 0;
  if (rules->bockEvents < 0 || rules->bockEvents > skat::kBockAllEvents) std::abort();
  const auto again = skat::parseHouseRules(skat::houseRulesText(*rules));
  if (!again || !(*again == *rules)) std::abort();
  return 0;
}
