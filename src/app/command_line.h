// The program's command line:
//   skat [--resolution WxH | RESOLUTIONWxH] [--resume] [--skip-splash]
//   skat --autoplay N [--seed S] [--players 3|4] [--settings FILE] [--log FILE] [--fast]
//   skat --gallery DIR [--resolution WxH] [--language en|de] [--faces 0|1|2]
//   skat --help
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/layout_scale.h"

namespace skat::app {

// The switches a copy of the program passes to the next one it starts.
inline constexpr const char* kResumeSwitch = "--resume";
inline constexpr const char* kSkipSplashSwitch = "--skip-splash";

struct CommandLine {
  std::optional<ui::PixelSize> resolution;
  // A refused resolution (the screen's size is used): why, in English, and
  // what was refused.
  std::string resolutionProblem;
  ui::ResolutionSwitch refusedResolution;
  bool resume = false;
  bool skipSplash = false;
  int autoplayDeals = 0;  // 0: a person plays
  std::uint32_t seed = 1;
  int players = 0;
  std::string settingsPath;
  std::string logPath;
  bool fast = false;
  std::string galleryFolder;
  int language = 0;
  int cardFaces = 0;
  bool help = false;  // --help: print the usage and end
};

inline constexpr const char* kUsage =
    "usage: skat [--resolution WxH] [--resume] [--skip-splash]\n"
    "       skat --autoplay N [--seed S] [--players 3|4] [--settings FILE] [--log FILE] [--fast]\n"
    "       skat --gallery DIR [--resolution WxH] [--language en|de] [--faces 0|1|2]\n"
    "       skat --help\n";

// Reads the arguments (argv[1..]); the reason when they are not understood.
// With --help (or -h) anywhere nothing else is read.
std::optional<std::string> parseCommandLine(int argc, const char* const* argv, CommandLine& into);

}  // namespace skat::app
