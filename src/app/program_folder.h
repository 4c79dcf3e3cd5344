// Where the program's read-only data lives (the text table 33.crd, pictures,
// sounds, help). Run from the build, the data sits beside the executable;
// installed, the executable is in <prefix>/bin and the data in
// <prefix>/share/skat/.
#pragma once

#include <string>

namespace skat::app {

// The file whose presence marks a program folder.
inline constexpr const char* kProgramFolderMark = "33.crd";
// The installed program folder, relative to the executable's folder.
inline constexpr const char* kInstalledDataFolder = "../share/skat";

// The program folder for an executable at `executablePath`: the executable's
// own folder when it holds 33.crd, else <folder>/../share/skat when that one
// does, else the executable's folder (the start-up then reports the missing
// text table). Always an absolute path ending in "/".
std::string programFolderFor(const std::string& executablePath);

// The program folder of the running program. The executable is found through
// /proc/self/exe; argv0 (a path, or a name looked up in PATH) serves where
// that link cannot be read.
std::string findProgramFolder(const char* argv0);

}  // namespace skat::app
