// What every player of computer-only deals shares (the simulator and the
// program's autoplay): the settings they play under, the header line of the
// game records, and the signature over the record lines. Two players given
// the same seed and settings write the same records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/game_state.h"

namespace skat {

// Reads a settings line (as in the settings file) into the state, if a path
// is given, then the player count (3 or 4; 0 keeps it). The deals play
// without pauses, sounds or talk bubbles. Returns the reason on failure.
std::optional<std::string> applySelfPlaySettings(const std::string& settingsPath, int players, GameState& state);

// The first line of a game record file.
std::string recordHeaderLine(std::uint32_t seed, const GameState& state);

// A 64-bit FNV-1a hash over every record line.
class RecordSignature {
 public:
  void add(const std::string& line);
  std::string hex() const;

 private:
  unsigned long long hash_ = 14695981039346656037ULL;
};

}  // namespace skat
