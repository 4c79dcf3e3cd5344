// A write on a full disk, for tests: the write runs in a child process that
// may put no more than a few bytes into any file. (A folder without write
// permission would not do: the tests may run as root, who writes anyway.)
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>

namespace skat::test {

constexpr rlim_t kBytesAllowed = 8;

// Runs `write` in a child process that may write at most kBytesAllowed bytes
// to a file; returns what it returned (sent back through a pipe), or
// "child failed" when the child did not end normally.
inline std::string inChildWithFullDisk(const std::function<std::string()>& write) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    ::close(pipeEnds[0]);
    std::signal(SIGXFSZ, SIG_IGN);  // a write over the limit fails with EFBIG instead of ending the child
    const rlimit limit{kBytesAllowed, kBytesAllowed};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string answer = write();
    const ssize_t ignored = ::write(pipeEnds[1], answer.data(), answer.size());
    static_cast<void>(ignored);
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string answer;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed";
  return answer;
}

}  // namespace skat::test
