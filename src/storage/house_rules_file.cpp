/*
 * Stores the house rules as lines of a name and a value, and reads them back. One table ties each
 * yes/no name to its field and serves both directions, so a new flag needs only a new row there;
 * the numeric bock-events option is handled separately. Parsing is all or nothing: one damaged
 * line discards the whole file, and the reader then returns the default rules with a message.
 */
#include "storage/house_rules_file.h"

#include <sstream>

#include "storage/data_folder.h"
#include "storage/file_read.h"
#include "storage/safe_write.h"

namespace skat {

namespace {

// Far more than the file's dozen short lines.
constexpr std::size_t kLongestFile = 4096;

struct Flag {
  const char* name;
  // A pointer to member, so that one loop can read or set the field in whichever HouseRules it is
  // given.
  bool HouseRules::*field;
};

constexpr Flag kFlags[] = {
    {"tournament-list", &HouseRules::tournamentList},
    {"ramsch", &HouseRules::ramsch},
    {"ramsch-jungfrau", &HouseRules::ramschJungfrau},
    {"ramsch-durchmarsch", &HouseRules::ramschDurchmarsch},
    {"schieberamsch", &HouseRules::schieberamsch},
    {"bock", &HouseRules::bock},
    {"ramsch-after-bock", &HouseRules::ramschAfterBock},
};

constexpr const char* kBockEventsName = "bock-events";

std::optional<bool> flagOf(const std::string& word) {
  if (word == "yes") return true;
  if (word == "no") return false;
  return std::nullopt;
}

// Reads one "name value" line into `rules`; false when it is damaged.
bool readLine(const std::string& line, HouseRules& rules) {
  std::istringstream in(line);
  std::string name;
  std::string value;
  std::string extra;
  if (!(in >> name)) return true;  // an empty line
  // Exactly two words are allowed: "ramsch" alone and "ramsch yes no" are both damaged.
  if (!(in >> value) || (in >> extra)) return false;
  if (name == kBockEventsName) {
    // At most two digits get through, so std::stoi can neither throw nor overflow, and a sign such
    // as in "-1" is refused here.
    if (value.empty() || value.size() > 2 || value.find_first_not_of("0123456789") != std::string::npos) return false;
    const int events = std::stoi(value);
    if (events < 0 || events > kBockAllEvents) return false;
    rules.bockEvents = events;
    return true;
  }
  for (const Flag& flag : kFlags) {
    if (name != flag.name) continue;
    const auto on = flagOf(value);
    if (!on) return false;
    // A name that appears twice is no error; the later line wins.
    rules.*flag.field = *on;
    return true;
  }
  return true;  // an option of a later copy of the program
}

}  // namespace

std::string houseRulesText(const HouseRules& rules) {
  std::string text;
  for (const Flag& flag : kFlags) text += std::string(flag.name) + (rules.*flag.field ? " yes\n" : " no\n");
  text += std::string(kBockEventsName) + ' ' + std::to_string(rules.bockEvents) + '\n';
  return text;
}

std::optional<HouseRules> parseHouseRules(const std::string& text) {
  if (text.size() > kLongestFile) return std::nullopt;
  HouseRules rules;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!readLine(line, rules)) return std::nullopt;
  }
  return rules;
}

HouseRulesRead readHouseRulesFile(const std::string& path) {
  HouseRulesRead read;
  // Tested first because readFileStart answers nullopt for a missing file and an unreadable one
  // alike, and only the second is a problem.
  if (!fileExists(path)) return read;
  // The extra byte lets parseHouseRules notice a file over the limit and refuse it, rather than
  // accept its first 4096 bytes.
  const auto text = readFileStart(path, kLongestFile + 1);
  if (!text) {
    read.problem = "The house rules file " + path + " cannot be read; every house rule is off.";
    return read;
  }
  if (const auto rules = parseHouseRules(*text)) {
    read.rules = *rules;
  } else {
    read.problem = "The house rules file " + path + " is damaged; every house rule is off.";
  }
  return read;
}

bool writeHouseRulesFile(const std::string& path, const HouseRules& rules) {
  return !writeFileSafely(path, houseRulesText(rules));
}

}  // namespace skat
