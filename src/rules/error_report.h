// How every routine of the game names an unexpected failure in its report:
// an error number and a description. The numbers are the classic run-time
// error numbers of the game's reports:
//    5  invalid argument (std::invalid_argument, std::domain_error and other
//       logic errors)
//    6  overflow (std::overflow_error, std::underflow_error, std::range_error)
//    7  out of memory (std::bad_alloc)
//    9  subscript out of range (std::out_of_range)
//   75  file access error (std::ios_base::failure, std::filesystem errors)
//   51  any other internal error
#pragma once

#include <string>

namespace skat {

inline constexpr int kErrorOutOfMemory = 7;

struct ErrorReport {
  int number = 0;
  std::string description;
};

// The number and description of the exception being handled; call it only
// inside a catch block.
ErrorReport describeCurrentException();

}  // namespace skat
