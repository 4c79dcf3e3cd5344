/*
 * Copies the start of a regular file into a string, taking no more than the caller's limit.
 * readFirstLine cuts its line out of what readFileStart returns, so both answer nullopt for the
 * same failures.
 */
#include "storage/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace skat {

std::optional<std::string> readFileStart(const std::string& path, std::size_t limit) {
  // Opening without waiting: a pipe would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // The type is checked on the open descriptor rather than on the path, so the file tested is the
  // file read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  const auto expected = static_cast<std::size_t>(info.st_size);
  // With a limit of 100, a 10-byte file gets 11 bytes of room: the loop takes 10, then a read of 0
  // ends it.
  bytes.resize(expected < limit ? expected + 1 : limit);  // one more, for a file that grew
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got < limit ? got : limit);
  return bytes;
}

std::optional<std::string> readFirstLine(const std::string& path, std::size_t limit) {
  auto line = readFileStart(path, limit);
  if (!line) return std::nullopt;
  const std::size_t end = line->find_first_of("\r\n");
  if (end != std::string::npos) line->resize(end);
  return line;
}

}  // namespace skat
