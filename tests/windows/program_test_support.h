// What a test that runs the whole program (the real windows and driver) in
// one data folder gives both: the program's setup without the splash, and the
// driver's options, for the installed program folder.
#pragma once

#include <string>

#include "app/program_windows.h"
#include "driver/game_loop.h"
#include "storage/data_folder.h"

namespace skat::test {

inline app::ProgramSetup programSetupFor(const std::string& dataFolder) {
  app::ProgramSetup setup;
  setup.programFolder = SKAT_PROGRAM_FOLDER;
  setup.dataFolder = dataFolder;
  setup.settingsPath = dataFolder + kSettingsFile;
  setup.showSplash = false;
  return setup;
}

inline DriverOptions driverOptionsFor(const std::string& dataFolder, bool resume = false) {
  DriverOptions options;
  options.programFolder = SKAT_PROGRAM_FOLDER;
  options.dataFolder = dataFolder;
  options.settingsPath = dataFolder + kSettingsFile;
  options.resumeSwitch = resume;
  return options;
}

}  // namespace skat::test
