// What the program's windows are told at the start: where the program's and
// the player's files are, and how the program was started.
#pragma once

#include <string>

namespace skat::app {

struct ProgramSetup {
  std::string programFolder;  // ends in "/"
  std::string dataFolder;     // ends in "/"
  std::string settingsPath;   // "" when nothing of the player's is written (autoplay)
  std::string supportEmail;
  std::string version;
  bool showSplash = true;
};

}  // namespace skat::app
