#include "storage/data_folder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace skat {

namespace fs = std::filesystem;

std::string withTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string currentProgramFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return withTrailingSlash(fs::current_path(error).string());
  return withTrailingSlash(exe.parent_path().string());
}

std::string userDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return withTrailingSlash(home) + ".local/share";
  return "";
}

bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

void clearReadOnly(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return;
  if ((info.st_mode & S_IWUSR) == 0) ::chmod(path.c_str(), (info.st_mode & 07777) | S_IWUSR);
}

namespace {

// Copies a seed file unless the target already exists.
bool copySeedIfMissing(const std::string& from, const std::string& to) {
  if (fileExists(to)) return true;
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::skip_existing, error);
  return !error;
}

}  // namespace

std::string locateDataFolder(const std::string& programFolder, const std::string& dataHome) {
  const std::string program = withTrailingSlash(programFolder);
  if (dataHome.size() < 2) return program;

  const std::string maker = withTrailingSlash(dataHome) + kMakerFolder;
  const std::string candidate = maker + "/" + kGameFolder + "/";
  const std::string savedGames = candidate + kSavedGamesFolder;
  if (fileExists(candidate + kSettingsFile) && fileExists(savedGames)) return candidate;

  std::error_code ignored;
  fs::create_directory(maker, ignored);
  fs::create_directory(candidate, ignored);
  fs::create_directory(savedGames, ignored);

  // The installation's settings are only a seed: a user's own settings file
  // (with the series won) is kept even when "saved games" had to be made
  // again.
  if (!copySeedIfMissing(program + kSettingsFile, candidate + kSettingsFile)) return program;
  const std::string sample = program + kSavedGamesFolder + "/" + kSampleSavedGame;
  if (fileExists(sample) && !copySeedIfMissing(sample, savedGames + "/" + kSampleSavedGame)) return program;

  if (fileExists(candidate + kSettingsFile) && fileExists(savedGames)) return candidate;
  return program;
}

}  // namespace skat
