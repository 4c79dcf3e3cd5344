// The settings file "scores.skt": one line of 24 numbers and the three
// computer players' names, ended by CR LF, for example
//   0 0 0 0 0 16 0 8552960 125 4 0 1 96 2 0 0 0 1 1 1 0 0 0 61 Joe,Bob,Sam
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/settings.h"
#include "storage/notice.h"

namespace skat {

inline constexpr int kMaxNameLength = 10;

// The settings line without its line end.
std::string formatSettingsLine(const Settings& settings);

// Reads the fields of a settings line into `into`, in file order. Returns
// false at the first missing or non-numeric field; the fields read before it
// stay in `into`. Names are trimmed; an empty name becomes the seat number.
bool parseSettingsLine(const std::string& line, Settings& into);

// The accepted values of every checked field.
bool settingsInRange(const Settings& settings);

struct SettingsRead {
  bool wasReset = false;        // the file was damaged and has been rewritten
  std::vector<Notice> notices;  // messages for the player, in order
};

// Reads the settings file. On any failure (missing, unreadable, truncated,
// wrong field, value out of range) it resets the settings to the defaults and
// rewrites the file; the caller shows the notices and resets the layout scale.
SettingsRead readSettings(const std::string& path, Settings& settings);

// The first line of a settings file, without its line end; nullopt when it
// is missing or not a regular file. Only the file's first 64 kB are read.
std::optional<std::string> readSettingsLine(const std::string& path);

// The defaults for every field that has one; handOrder and reservedSetting
// keep their values. Rewrites the file and returns the reset message, or,
// when no new file could be written, one message that says why.
std::vector<Notice> resetSettings(const std::string& path, Settings& settings);

// Writes the settings line: replacing the file, or appended to it (the error
// log). A read-only file is made writable and written again; when that fails
// too, the returned notice says so and the game goes on with the values in
// memory. A full disk and a folder that may not be written are named as
// such; any other failure gives its error number and the step that failed.
std::optional<Notice> saveFile(const std::string& path, const Settings& settings, bool append);

}  // namespace skat
