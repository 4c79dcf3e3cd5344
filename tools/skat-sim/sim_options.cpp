#include "sim_options.h"

#include <fstream>

#include "storage/settings_file.h"

namespace skat {

namespace {

bool readNumber(const std::string& text, long low, long high, long& value) {
  if (text.empty() || text.size() > 10) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  value = std::stol(text);
  return value >= low && value <= high;
}

}  // namespace

std::optional<std::string> parseSimOptions(int argc, char** argv, SimOptions& options, GameState& state) {
  int players = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return "missing value after " + arg;
    const std::string value = argv[++i];
    long number = 0;
    if (arg == "--deals") {
      if (!readNumber(value, 1, 100000000, number)) return "--deals needs a number from 1";
      options.deals = static_cast<int>(number);
    } else if (arg == "--seed") {
      if (!readNumber(value, 0, 4294967295L, number)) return "--seed needs a number from 0 to 4294967295";
      options.seed = static_cast<std::uint32_t>(number);
    } else if (arg == "--players") {
      if (!readNumber(value, 3, 4, number)) return "--players must be 3 or 4";
      players = static_cast<int>(number);
    } else if (arg == "--settings") {
      options.settingsPath = value;
    } else if (arg == "--log") {
      options.logPath = value;
    } else if (arg == "--hand") {
      options.handPath = value;
    } else {
      return "unknown argument " + arg;
    }
  }
  if (options.deals == 0 && options.handPath.empty()) return "--deals or --hand is required";
  if (options.deals != 0 && !options.handPath.empty()) return "--deals and --hand cannot be combined";

  if (!options.settingsPath.empty()) {
    std::ifstream in(options.settingsPath, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return "cannot read the settings file " + options.settingsPath;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Settings settings;
    if (!parseSettingsLine(line, settings) || !settingsInRange(settings))
      return "the settings file " + options.settingsPath + " is damaged";
    settings.kontraOption &= 1;
    static_cast<Settings&>(state) = settings;
  }
  if (players != 0) state.playerCount = players;
  state.displayDelay = 0.0;
  state.soundOption = 0;
  state.talkBubblesOff = 1;
  return std::nullopt;
}

}  // namespace skat
