// The per-user data folder: settings, saved hands and the error log live in
// "<data home>/Brindle Software/skat/". When it cannot be made usable every
// file is used from the program folder instead.
#pragma once

#include <optional>
#include <string>

namespace skat {

inline constexpr const char* kMakerFolder = "Brindle Software";
inline constexpr const char* kGameFolder = "skat";
inline constexpr const char* kSettingsFile = "scores.skt";
inline constexpr const char* kSavedGamesFolder = "saved games";
inline constexpr const char* kSampleSavedGame = "my game";

// The folder the running program lives in, ending in "/".
std::string currentProgramFolder();

// The user's data home: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share; "" when neither is usable.
std::string userDataHome();

// The file or folder exists (its time stamp can be read).
bool fileExists(const std::string& path);

// Removes a read-only mark (the owner's missing write permission) from a
// file and leaves its other permissions.
void clearReadOnly(const std::string& path);

// Why the data folder could not be used.
struct DataFolderProblem {
  enum class Step {
    NoDataHome,    // no folder for the user's data is known
    MakeFolder,    // its folders could not be made
    CopySettings,  // the installation's settings could not be copied into it
    CopySample,    // the installation's sample hand could not be copied into it
  };
  Step step = Step::NoDataHome;
  int number = 0;      // errno of the failed step (0 when none applies)
  std::string folder;  // the data folder that could not be used
};

struct DataFolderChoice {
  std::string folder;  // the folder to use, ending in "/"
  std::optional<DataFolderProblem> problem;
};

// Finds or creates the data folder under dataHome (a folder, with or without
// a trailing "/"). A first start creates the folders and copies the
// installation's seed settings and sample hand, each through a temporary
// file, so that a full disk leaves no cut copy behind; settings or a sample
// hand that the user already has are never replaced (an empty settings file
// left by an earlier failed copy is no settings). Falls back to programFolder,
// with the reason, when dataHome is shorter than 2 characters or the folder
// cannot be made usable.
DataFolderChoice chooseDataFolder(const std::string& programFolder, const std::string& dataHome);

// The folder chooseDataFolder chooses.
std::string locateDataFolder(const std::string& programFolder, const std::string& dataHome);

// Appends "/" when missing.
std::string withTrailingSlash(std::string folder);

}  // namespace skat
