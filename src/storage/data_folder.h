// The per-user data folder: settings, saved hands and the error log live in
// "<data home>/Brindle Software/skat/". When it cannot be made usable every
// file is used from the program folder instead.
#pragma once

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

// Finds or creates the data folder under dataHome (a folder, with or without
// a trailing "/") and returns it ending in "/". A first start creates the
// folders and copies the installation's seed settings and sample hand;
// settings or a sample hand that the user already has are never replaced.
// Falls back to programFolder when dataHome is shorter than 2 characters or
// the folder cannot be made usable.
std::string locateDataFolder(const std::string& programFolder, const std::string& dataHome);

// Appends "/" when missing.
std::string withTrailingSlash(std::string folder);

}  // namespace skat
