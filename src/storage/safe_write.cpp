#include "storage/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace skat {
namespace {

std::string folderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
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

}  // namespace

std::optional<WriteFailure> writeFileSafely(const std::string& path, std::string_view bytes) {
  struct stat info {};
  mode_t mode = 0644;
  if (::stat(path.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return WriteFailure{EISDIR, 1};
    mode = info.st_mode & 0777;
  }

  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return WriteFailure{errno, 1};
  ::fchmod(fd, mode);

  auto fail = [&](int step) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return WriteFailure{error, step};
  };
  if (!writeAll(fd, bytes)) return fail(2);
  if (::fsync(fd) != 0) return fail(2);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return WriteFailure{error, 2};
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return WriteFailure{error, 3};
  }
  syncFolder(folderOf(path));
  return std::nullopt;
}

std::optional<WriteFailure> appendFileSafely(const std::string& path, std::string_view bytes, std::size_t maxOldBytes) {
  std::string contents;
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored)) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return WriteFailure{EACCES, 1};
    const auto size = std::filesystem::file_size(path, ignored);
    if (!ignored && size > maxOldBytes) in.seekg(static_cast<std::streamoff>(size - maxOldBytes));
    std::vector<char> buffer(maxOldBytes);
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (in.bad()) return WriteFailure{EIO, 1};
    contents.assign(buffer.data(), static_cast<std::size_t>(in.gcount()));
  }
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
