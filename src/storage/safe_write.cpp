#include "storage/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace skat {
namespace {

std::string folderOf(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// The file the bytes are meant for: a symbolic link is followed, so that a
// settings file kept elsewhere through a link stays where it is.
std::filesystem::path targetOf(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  std::filesystem::path target = std::filesystem::read_symlink(path, error);
  if (error) return path;
  if (target.is_relative()) target = std::filesystem::path(path).parent_path() / target;
  return target;
}

// The temporary file's name pattern: hidden (so that a file left behind by
// a killed program never shows in the list of saved hands) and short enough
// for any file name.
std::string temporaryPattern(const std::filesystem::path& target) {
  std::string name = target.filename().string();
  if (name.size() > 64) name.resize(64);
  return (target.parent_path() / ("." + name + ".XXXXXX")).string();
}

// Temporary files of earlier writes of the same file that a crash or a kill
// left behind are removed once they are an hour old; a write going on in
// another copy of the program at the same moment is never touched.
void removeStaleTemporaries(const std::filesystem::path& target) {
  const std::string pattern = std::filesystem::path(temporaryPattern(target)).filename().string();
  const std::string prefix = pattern.substr(0, pattern.size() - 6);
  const auto now = std::filesystem::file_time_type::clock::now();
  const std::filesystem::path folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() != pattern.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code ignored;
    const auto written = entry->last_write_time(ignored);
    if (!ignored && now - written > std::chrono::hours(1)) std::filesystem::remove(entry->path(), ignored);
  }
}

// Flushes the folder's entry list, so that the rename survives a crash.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool writeAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The permissions a new file gets: read and write as the user's file mask
// allows.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The last `maxBytes` bytes of the regular file at `path` ("" when there is
// none); the failure when it cannot be read.
std::optional<WriteFailure> readTail(const std::string& path, std::size_t maxBytes, std::string& contents) {
  contents.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? std::nullopt : std::optional<WriteFailure>(WriteFailure{errno, 1});
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return WriteFailure{EISDIR, 1};
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  const std::size_t start = size > maxBytes ? size - maxBytes : 0;
  contents.resize(size - start);
  std::size_t got = 0;
  while (got < contents.size()) {
    const ssize_t n = ::pread(fd, contents.data() + got, contents.size() - got, static_cast<off_t>(start + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return WriteFailure{error, 1};
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  contents.resize(got);
  ::close(fd);
  return std::nullopt;
}

}  // namespace

std::optional<WriteFailure> writeFileSafely(const std::string& path, std::string_view bytes) {
  const std::filesystem::path target = targetOf(path);
  struct stat info {};
  mode_t mode = newFileMode();
  if (::stat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return WriteFailure{EISDIR, 1};
    mode = info.st_mode & 0777;
  }

  std::string temporary = temporaryPattern(target);
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return WriteFailure{errno, 1};

  auto fail = [&](int step) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return WriteFailure{error, step};
  };
  ::fchmod(fd, mode);  // a folder that keeps no permissions is no reason to fail
  if (!writeAll(fd, bytes)) return fail(2);
  if (::fsync(fd) != 0) return fail(2);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return WriteFailure{error, 2};
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return WriteFailure{error, 3};
  }
  syncFolder(folderOf(target));
  removeStaleTemporaries(target);
  return std::nullopt;
}

std::optional<WriteFailure> appendFileSafely(const std::string& path, std::string_view bytes, std::size_t maxOldBytes) {
  std::string contents;
  if (auto failure = readTail(targetOf(path).string(), maxOldBytes, contents)) return failure;
  contents.append(bytes);
  return writeFileSafely(path, contents);
}

bool isNoSpace(const WriteFailure& failure) {
  return failure.number == ENOSPC || failure.number == EFBIG || failure.number == EDQUOT;
}

bool isNoPermission(const WriteFailure& failure) {
  return failure.number == EACCES || failure.number == EPERM || failure.number == EROFS;
}

}  // namespace skat
