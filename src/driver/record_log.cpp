/*
 * Collects lines in memory, writes them out once 64 KiB have gathered and keeps the first error.
 * The destructor closes the descriptor without writing the buffer, so close() must be called for
 * the last lines to reach the file.
 */
#include "driver/record_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace skat {

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

}  // namespace

RecordLog::~RecordLog() {
  if (fd_ >= 0) ::close(fd_);
}

bool RecordLog::open(const std::string& path) {
  path_ = path;
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) error_ = errno;
  return fd_ >= 0;
}

void RecordLog::writeLine(const std::string& line) {
  if (fd_ < 0 || error_ != 0) return;
  buffer_ += line;
  buffer_ += '\n';
  if (buffer_.size() >= kBufferBytes) flush();
}

void RecordLog::flush() {
  std::size_t written = 0;
  while (written < buffer_.size() && error_ == 0) {
    const ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so it is treated as a full disk.
      error_ = n < 0 ? errno : ENOSPC;
      break;
    }
    // After a short write the next pass goes on behind the bytes already taken.
    written += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

bool RecordLog::close() {
  if (fd_ < 0) return error_ == 0;
  if (error_ == 0) flush();
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  return error_ == 0;
}

std::string RecordLog::failure() const {
  if (error_ == 0) return "";
  return path_ + ": " + std::strerror(error_);
}

}  // namespace skat
