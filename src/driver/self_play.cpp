/*
 * Prepares a game that runs without delays or sound and labels its records. applySelfPlaySettings
 * loads the rules into the state, recordHeaderLine writes them with the seed as one JSON line, and
 * RecordSignature condenses lines into a 64-bit number, so that two streams of records can be
 * compared by their signatures.
 */
#include "driver/self_play.h"

#include <cstdio>

#include "storage/settings_file.h"

namespace skat {

std::optional<std::string> applySelfPlaySettings(const std::string& settingsPath, int players, GameState& state) {
  if (!settingsPath.empty()) {
    // Only a regular file is read, and only its first line.
    const auto line = readSettingsLine(settingsPath);
    if (!line) return "cannot read the settings file " + settingsPath;
    // Filled as a local copy first, so a damaged line leaves the state as it was.
    Settings settings;
    if (!parseSettingsLine(*line, settings) || !settingsInRange(settings))
      return "the settings file " + settingsPath + " is damaged";
    settings.kontraOption &= 1;
    // Overwrites only the Settings part of the state; its other members stay.
    static_cast<Settings&>(state) = settings;
  }
  // A count of 0 keeps the number of players already in the state.
  if (players != 0) state.playerCount = players;
  // With a delay of 0 a timedPause ends at its first test.
  state.displayDelay = 0.0;
  state.soundOption = 0;
  state.talkBubblesOff = 1;
  return std::nullopt;
}

namespace {

// The Ramsch house rules, named in the header only when a deal everybody
// passes is played out.
std::string ramschHeader(const GameState& s) {
  if (!s.houseRules.ramschInForce()) return "";
  auto flag = [](bool value) { return value ? "true" : "false"; };
  return std::string(",\"ramsch\":true,\"jungfrau\":") + flag(s.houseRules.ramschJungfrau) +
         ",\"durchmarsch\":" + flag(s.houseRules.ramschDurchmarsch);
}

}  // namespace

std::string recordHeaderLine(std::uint32_t seed, const GameState& s) {
  // The bool parameter turns any nonzero masked bit into true, so the rule bits print as JSON
  // booleans and not as numbers.
  auto flag = [](bool value) { return value ? "true" : "false"; };
  return "{\"header\":{\"version\":1,\"seed\":" + std::to_string(seed) +
         ",\"players\":" + std::to_string(s.playerCount) + ",\"losingRule\":" + std::to_string(s.losingRule) +
         ",\"kontra\":" + flag(s.kontraOption & 1) + ",\"null69\":" + flag(s.ruleBits & kRuleNullOuvertHand69) +
         ",\"spitze\":" + flag(s.ruleBits & kRuleSpitzeAllowed) + ",\"seriesEnd\":" + std::to_string(s.seriesEnd) +
         ",\"bidStyle\":" + std::to_string(s.bidStyle) + ",\"nullEnthusiasm\":" + std::to_string(s.nullEnthusiasm) +
         (s.houseRules.bockInForce() ? ",\"bock\":" + std::to_string(s.houseRules.bockEvents) : std::string()) +
         ramschHeader(s) + "}}";
}

void RecordSignature::add(const std::string& line) {
  // Byte by byte as FNV-1a asks, eight bytes to a round so that the loop's
  // own counting costs little next to the multiplications.
  constexpr unsigned long long kPrime = 1099511628211ULL;
  // Unsigned bytes matter: a plain char above 127 may be negative, and its sign bits would then
  // change the upper part of the hash.
  const auto* byte = reinterpret_cast<const unsigned char*>(line.data());
  const auto* const end = byte + line.size();
  unsigned long long hash = hash_;
  // A line of 19 bytes takes two rounds here and leaves 3 bytes for the loop below.
  for (; end - byte >= 8; byte += 8) {
    hash = (hash ^ byte[0]) * kPrime;
    hash = (hash ^ byte[1]) * kPrime;
    hash = (hash ^ byte[2]) * kPrime;
    hash = (hash ^ byte[3]) * kPrime;
    hash = (hash ^ byte[4]) * kPrime;
    hash = (hash ^ byte[5]) * kPrime;
    hash = (hash ^ byte[6]) * kPrime;
    hash = (hash ^ byte[7]) * kPrime;
  }
  for (; byte != end; ++byte) hash = (hash ^ *byte) * kPrime;
  // The line end is hashed too, so "ab" followed by "c" is a different byte stream from "a"
  // followed by "bc".
  hash_ = (hash ^ '\n') * kPrime;
}

std::string RecordSignature::hex() const {
  char text[17];
  // Sixteen digits, padded with leading zeros, and the closing zero byte fill the 17 characters
  // exactly.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
  return text;
}

}  // namespace skat
