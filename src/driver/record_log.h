// The file of game records that the simulator and the program's autoplay
// write when asked to (--log FILE): one line per record. Every write and the
// final close are checked; the first failure is kept, so that the program
// can stop, say why and end with a failure instead of leaving a cut log
// behind in silence.
#pragma once

#include <optional>
#include <string>

namespace skat {

class RecordLog {
 public:
  RecordLog() = default;
  ~RecordLog();
  RecordLog(const RecordLog&) = delete;
  RecordLog& operator=(const RecordLog&) = delete;

  // Creates or empties the file; false (with the reason in failure()) when
  // it cannot be opened.
  bool open(const std::string& path);
  bool isOpen() const { return fd_ >= 0; }

  // Adds one line (the line end is added). Does nothing after a failure.
  void writeLine(const std::string& line);

  // Writes what is left and closes the file; false when any write or the
  // close failed.
  bool close();

  bool failed() const { return error_ != 0; }
  // What went wrong, for example "/dev/full: No space left on device".
  std::string failure() const;

 private:
  void flush();

  std::string path_;
  int fd_ = -1;
  std::string buffer_;
  int error_ = 0;
};

}  // namespace skat
