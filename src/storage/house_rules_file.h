// The club options ("house_rules.txt" in the data folder, beside the
// settings file), one option a line, a name and its value:
//   tournament-list no
//   ramsch yes
//   bock-events 15
// A missing file means every option off. Names the program does not know
// are passed over, so that a later copy's file still reads; a line that is
// not a name and a value, or a value out of range, makes the file damaged:
// it is reported and read as the defaults.
#pragma once

#include <optional>
#include <string>

#include "rules/house_rules.h"

namespace skat {

inline constexpr const char* kHouseRulesFile = "house_rules.txt";

struct HouseRulesRead {
  HouseRules rules{};                  // the defaults unless the file says otherwise
  std::optional<std::string> problem;  // why the file could not be used
};

// The file's text for `rules` and back.
std::string houseRulesText(const HouseRules& rules);
std::optional<HouseRules> parseHouseRules(const std::string& text);

// Reads the file at `path` (a missing file is no problem).
HouseRulesRead readHouseRulesFile(const std::string& path);
// Writes the file through the program's safe write, so that a failed write
// leaves the old file whole. Returns false when it could not be written.
bool writeHouseRulesFile(const std::string& path, const HouseRules& rules);

}  // namespace skat
