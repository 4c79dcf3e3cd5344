// The simulator's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/game_state.h"
#include "rules/strength.h"
#include "search/search_settings.h"

namespace skat {

inline constexpr const char* kSimUsage =
    "usage: skat-sim --deals N [--seed S] [--players 3|4] [--settings FILE] [--log FILE] [--bock] [--ramsch] [--list]\n"
    "       skat-sim --hand FILE [--seed S] [--players 3|4] [--settings FILE] [--log FILE]\n"
    "       skat-sim --duplicate N [--seed S] [--settings FILE] [--samples K] [--win-chance P]\n"
    "       skat-sim --help\n"
    "  --deals N        play N deals with every seat played by the computer\n"
    "  --hand FILE      play the saved hand in FILE once\n"
    "  --seed S         random seed (default 1); the same seed plays the same games\n"
    "  --players 3|4    number of players (default: the settings' or 4)\n"
    "  --settings FILE  rule options from a settings file (scores.skt)\n"
    "  --log FILE       write every deal as a JSON line to FILE\n"
    "  --strength S     standard (default) or expert for every computer seat, or one\n"
    "                   value per seat 1..4 separated by commas (expert,standard,...)\n"
    "  --samples N      deals the Expert players solve per decision (default 16)\n"
    "  --win-chance P   the chance of winning in % an Expert seat wants before it bids\n"
    "  --duplicate N    play N deals as a duplicate match of Expert against Standard\n"
    "  --bock           play with Bock rounds after every Bock event\n"
    "  --ramsch         play a deal everybody passes as a Ramsch instead of throwing it in\n"
    "  --jungfrau on|off     in a Ramsch, a seat without a trick doubles the loss (default on)\n"
    "  --durchmarsch on|off  in a Ramsch, a seat with every trick wins 120 (default on)\n"
    "  --list           score by the tournament list (a series of 36 deals at three\n"
    "                   players, 48 at four)\n"
    "  --help           print this usage and end\n";

struct SimOptions {
  int deals = 0;
  std::uint32_t seed = 1;
  std::string settingsPath;
  std::string logPath;
  std::string handPath;
  SeatStrengths strengths{};  // all Standard unless --strength says otherwise
  bool anyExpert = false;
  SearchSettings search;
  int duplicateDeals = 0;
  bool list = false;  // --list: the series is scored by the tournament list
  bool help = false;  // --help: print the usage and end
};

// Reads the arguments into `options` and the rule options into `state`
// (settings file, players); the simulator plays without pauses, sound or
// talk bubbles. Returns what is wrong with the arguments. With --help (or
// -h) anywhere nothing else is read.
std::optional<std::string> parseSimOptions(int argc, char** argv, SimOptions& options, GameState& state);

}  // namespace skat
