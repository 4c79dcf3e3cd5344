// The simulator's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/game_state.h"

namespace skat {

inline constexpr const char* kSimUsage =
    "usage: skat-sim --deals N [--seed S] [--players 3|4] [--settings FILE] [--log FILE]\n"
    "       skat-sim --hand FILE [--seed S] [--players 3|4] [--settings FILE] [--log FILE]\n"
    "  --deals N        play N deals with every seat played by the computer\n"
    "  --hand FILE      play the saved hand in FILE once\n"
    "  --seed S         random seed (default 1); the same seed plays the same games\n"
    "  --players 3|4    number of players (default: the settings' or 4)\n"
    "  --settings FILE  rule options from a settings file (scores.skt)\n"
    "  --log FILE       write every deal as a JSON line to FILE\n";

struct SimOptions {
  int deals = 0;
  std::uint32_t seed = 1;
  std::string settingsPath;
  std::string logPath;
  std::string handPath;
};

// Reads the arguments into `options` and the rule options into `state`
// (settings file, players); the simulator plays without pauses, sound or
// talk bubbles. Returns what is wrong with the arguments.
std::optional<std::string> parseSimOptions(int argc, char** argv, SimOptions& options, GameState& state);

}  // namespace skat
