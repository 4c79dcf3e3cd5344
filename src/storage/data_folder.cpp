/*
 * Chooses the folder for the user's files and fills it on first use. chooseDataFolder starts from
 * the program's folder and moves to the one under the data home once its folders and seed files
 * are in place. A step that fails ends the setup and is reported in the choice, which then still
 * names the program's folder.
 */
#include "storage/data_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "storage/safe_write.h"

namespace skat {

namespace fs = std::filesystem;

std::string withTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string currentProgramFolder() {
  std::error_code error;
  // The link names the running executable whatever the working directory is; that directory is the
  // fallback if the link cannot be read.
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return withTrailingSlash(fs::current_path(error).string());
  return withTrailingSlash(exe.parent_path().string());
}

std::string userDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG standard asks for absolute paths.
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
  // Adds the owner's write bit and keeps the others: 0444 becomes 0644.
  if ((info.st_mode & S_IWUSR) == 0) ::chmod(path.c_str(), (info.st_mode & 07777) | S_IWUSR);
}

namespace {

bool nonEmptyFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

// A seed file is a line of settings or one hand record: far below this.
constexpr std::streamsize kMaxSeedBytes = 64 * 1024;

// Copies a seed file unless the target already holds one; the errno of the
// failure, 0 on success.
int copySeedIfMissing(const std::string& from, const std::string& to) {
  // An empty target counts as missing and is filled from the seed.
  if (nonEmptyFile(to)) return 0;
  std::ifstream in(from, std::ios::binary);
  // 0 means success to the caller, so an unset errno is replaced.
  if (!in) return errno != 0 ? errno : ENOENT;
  std::string bytes(static_cast<std::size_t>(kMaxSeedBytes), '\0');
  in.read(bytes.data(), kMaxSeedBytes);
  // Reaching the end of a short file sets eof and fail but not bad, so this catches real read
  // errors.
  if (in.bad()) return EIO;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (const auto failure = writeFileSafely(to, bytes)) return failure->number != 0 ? failure->number : EIO;
  return 0;
}

}  // namespace

DataFolderChoice chooseDataFolder(const std::string& programFolder, const std::string& dataHome) {
  DataFolderChoice choice{withTrailingSlash(programFolder), std::nullopt};
  // Refers to choice.folder itself, so it must not be used after that is assigned.
  const std::string& program = choice.folder;
  using Step = DataFolderProblem::Step;
  // Turns down an empty path and a bare "/".
  if (dataHome.size() < 2) {
    choice.problem = DataFolderProblem{Step::NoDataHome, 0, dataHome};
    return choice;
  }

  const std::string maker = withTrailingSlash(dataHome) + kMakerFolder;
  const std::string candidate = maker + "/" + kGameFolder + "/";
  const std::string savedGames = candidate + kSavedGamesFolder;
  // A complete folder is used as it is, so a sample game the user deleted does not come back.
  if (nonEmptyFile(candidate + kSettingsFile) && fileExists(savedGames)) {
    choice.folder = candidate;
    return choice;
  }

  std::error_code ignored;
  // Errors are ignored since a folder that cannot be made shows up in the check of "saved games"
  // below. Each call makes one level, hence the order from the outside in.
  fs::create_directory(maker, ignored);
  fs::create_directory(candidate, ignored);
  std::error_code made;
  fs::create_directory(savedGames, made);
  if (!fileExists(savedGames)) {
    choice.problem = DataFolderProblem{Step::MakeFolder, made.value(), candidate};
    return choice;
  }

  // The installation's settings are only a seed: a user's own settings file
  // (with the series won) is kept even when "saved games" had to be made
  // again.
  if (const int error = copySeedIfMissing(program + kSettingsFile, candidate + kSettingsFile)) {
    choice.problem = DataFolderProblem{Step::CopySettings, error, candidate};
    return choice;
  }
  const std::string sample = program + kSavedGamesFolder + "/" + kSampleSavedGame;
  if (fileExists(sample)) {
    if (const int error = copySeedIfMissing(sample, savedGames + "/" + kSampleSavedGame)) {
      choice.problem = DataFolderProblem{Step::CopySample, error, candidate};
      return choice;
    }
  }
  choice.folder = candidate;
  return choice;
}

std::string locateDataFolder(const std::string& programFolder, const std::string& dataHome) {
  return chooseDataFolder(programFolder, dataHome).folder;
}

}  // namespace skat
