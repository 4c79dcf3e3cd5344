/*
 * Turns the command line into SimOptions and GameState and answers with an error text, or with
 * nothing when the arguments hold up. The arguments are walked left to right, so a repeated option
 * keeps its last value. After that the combinations are checked, the settings file is applied and
 * the derived fields are filled in. An error can leave both objects partly changed, so they should
 * be used only after an empty result.
 */
#include "sim_options.h"

#include <vector>

#include "driver/self_play.h"

namespace skat {

namespace {

// Digits alone pass, so signs, blanks and fractions are refused before std::stol could skip or
// ignore them. Ten characters are enough for 4294967295, the largest limit used here. The value
// may be written even when the range check fails.
bool readNumber(const std::string& text, long low, long high, long& value) {
  if (text.empty() || text.size() > 10) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  value = std::stol(text);
  return value >= low && value <= high;
}

// "expert", "standard", or one value per seat 1..4 separated by commas.
bool readStrengths(const std::string& text, SeatStrengths& strengths) {
  std::vector<std::string> words;
  std::string word;
  // The added comma closes the last word: "expert" gives one word, while "expert," gives two and
  // is refused below.
  for (char c : text + ",") {
    if (c != ',') {
      word += c;
      continue;
    }
    words.push_back(word);
    word.clear();
  }
  if (words.size() != 1 && words.size() != kSeats) return false;
  for (std::size_t i = 0; i < kSeats; ++i) {
    // A single word goes to every seat; otherwise word 0 belongs to seat 1, hence the i + 1 below.
    const std::string& w = words[words.size() == 1 ? 0 : i];
    if (w == "expert")
      strengths[i + 1] = Strength::Expert;
    else if (w == "standard")
      strengths[i + 1] = Strength::Standard;
    else
      return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> parseSimOptions(int argc, char** argv, SimOptions& options, GameState& state) {
  // 0 means that --players was not given.
  int players = 0;
  bool bock = false;
  for (int i = 1; i < argc; ++i) {
    // Looked for in a pass of its own, so that help wins even over a broken argument before it.
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      options.help = true;
      return std::nullopt;
    }
  }
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--bock") {
      bock = true;
      continue;
    }
    if (arg == "--ramsch") {
      state.houseRules.ramsch = true;
      continue;
    }
    if (arg == "--list") {
      options.list = true;
      continue;
    }
    // From here on every option takes a value, and the next argument is used up whatever it looks
    // like.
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
    } else if (arg == "--strength") {
      if (!readStrengths(value, options.strengths)) return "--strength must be standard, expert or four of them";
    } else if (arg == "--samples") {
      if (!readNumber(value, 1, 1000, number)) return "--samples needs a number from 1 to 1000";
      options.search.cardSamples = static_cast<int>(number);
      options.search.bidSamples = static_cast<int>(number);
      options.search.declareSamples = static_cast<int>(number);
    } else if (arg == "--win-chance") {
      if (!readNumber(value, 1, 100, number)) return "--win-chance needs a percentage from 1 to 100";
      // A percentage becomes a fraction: 65 is stored as 0.65.
      options.search.bidWinChance = static_cast<double>(number) / 100.0;
    } else if (arg == "--jungfrau" || arg == "--durchmarsch") {
      if (value != "on" && value != "off") return arg + " must be on or off";
      (arg == "--jungfrau" ? state.houseRules.ramschJungfrau : state.houseRules.ramschDurchmarsch) = value == "on";
    } else if (arg == "--duplicate") {
      if (!readNumber(value, 1, 1000000, number)) return "--duplicate needs a number from 1";
      options.duplicateDeals = static_cast<int>(number);
    } else {
      return "unknown argument " + arg;
    }
  }
  // 0 stands for not given, which works because readNumber refuses a 0 for both counts.
  if (options.duplicateDeals != 0 && (options.deals != 0 || !options.handPath.empty()))
    return "--duplicate cannot be combined with --deals or --hand";
  if (options.deals == 0 && options.handPath.empty() && options.duplicateDeals == 0)
    return "--deals, --hand or --duplicate is required";
  if (options.deals != 0 && !options.handPath.empty()) return "--deals and --hand cannot be combined";

  // The rules of the settings file, without pauses, sounds or bubbles.
  if (const auto problem = applySelfPlaySettings(options.settingsPath, players, state)) return problem;
  // Set after the settings have been applied, so that --bock holds whatever they say.
  if (bock) {
    state.houseRules.bock = true;
    state.houseRules.bockEvents = kBockAllEvents;
  }
  state.houseRules.tournamentList = options.list;
  for (int seat = 1; seat <= kSeats; ++seat)
    if (options.strengths[static_cast<std::size_t>(seat)] == Strength::Expert) options.anyExpert = true;
  options.search.seed = options.seed;
  return std::nullopt;
}

}  // namespace skat
