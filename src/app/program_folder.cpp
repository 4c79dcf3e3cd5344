/*
 * Finds the folder holding the program's data by locating the executable and testing for the mark
 * file beside it and in the installed place. The search goes from /proc/self/exe to argv0 and
 * PATH, and last to the current folder. File errors are taken as "not found" through error codes,
 * so the search moves on instead of throwing.
 */
#include "app/program_folder.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace skat::app {

namespace fs = std::filesystem;

namespace {

std::string folderText(const fs::path& folder) {
  std::string text = folder.lexically_normal().string();
  // The empty test guards back(). "/opt/skat" becomes "/opt/skat/", so callers can append file
  // names directly.
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

bool holdsMark(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / kProgramFolderMark, error);
}

fs::path absoluteOf(const fs::path& path) {
  std::error_code error;
  // Symbolic links are resolved, so a link to the executable leads to the real program's folder; a
  // path that stays relative is made absolute below.
  fs::path canonical = fs::weakly_canonical(path, error);
  if (!error && canonical.is_absolute()) return canonical;
  fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute;
}

// argv0 as the executable's path: used as given when it names a folder,
// else looked up in the folders of PATH.
fs::path executableFromArgv0(const char* argv0) {
  if (argv0 == nullptr || argv0[0] == '\0') return {};
  const std::string_view name(argv0);
  if (name.find('/') != std::string_view::npos) return absoluteOf(fs::path(name));
  const char* path = std::getenv("PATH");
  if (path == nullptr) return {};
  std::string_view folders(path);
  while (!folders.empty()) {
    const size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    // An empty entry means the current folder: "/usr/bin::/opt" is tried as "/usr/bin", "." and
    // "/opt".
    const fs::path candidate = fs::path(folder.empty() ? "." : std::string(folder)) / std::string(name);
    std::error_code error;
    if (fs::is_regular_file(candidate, error)) return absoluteOf(candidate);
    if (colon == std::string_view::npos) break;
    folders.remove_prefix(colon + 1);
  }
  return {};
}

}  // namespace

std::string programFolderFor(const std::string& executablePath) {
  const fs::path folder = absoluteOf(fs::path(executablePath)).parent_path();
  if (holdsMark(folder)) return folderText(folder);
  // For "/usr/bin/skat" without the mark beside it, this is "/usr/bin/../share/skat", returned as
  // "/usr/share/skat/".
  const fs::path installed = folder / kInstalledDataFolder;
  if (holdsMark(installed)) return folderText(absoluteOf(installed));
  return folderText(folder);
}

std::string findProgramFolder(const char* argv0) {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error && !self.empty()) return programFolderFor(self.string());
  const fs::path fromArgv0 = executableFromArgv0(argv0);
  if (!fromArgv0.empty()) return programFolderFor(fromArgv0.string());
  return folderText(fs::current_path(error));
}

}  // namespace skat::app
