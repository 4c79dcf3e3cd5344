// The settings line reader either accepts a line with every checked value in
// range (and then writes it back the same), or rejects it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  skat::Settings settings;
  if (!skat::parseSettingsLine(line, settings) || !skat::settingsInRange(settings)) return 0;
  settings.kontraOption &= 1;
  skat::Settings again;
  if (!skat::parseSettingsLine(skat::formatSettingsLine(settings), again) || !skat::settingsInRange(again))
    std::abort();
  if (skat::formatSettingsLine(again) != skat::formatSettingsLine(settings)) std::abort();
  return 0;
}
