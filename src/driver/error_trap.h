// The driver's error trap: an unexpected failure inside the game is reported
// with an error number, a description and the driver's step, the error log is
// written, and the program ends. Out of memory ends it without a log.
//
// Error numbers (the classic run-time error numbers of the game's reports):
//    5  invalid argument (std::invalid_argument, std::domain_error)
//    6  overflow (std::overflow_error, std::range_error)
//    7  out of memory (std::bad_alloc)
//    9  subscript out of range (std::out_of_range)
//   75  file access error (std::ios_base::failure, std::filesystem errors)
//   51  any other internal error
#pragma once

#include <exception>
#include <string>

#include "driver/driver_context.h"

namespace skat {

inline constexpr int kErrorOutOfMemory = 7;

struct ErrorReport {
  int number = 0;
  std::string description;
};

// The number and description of the exception being handled.
ErrorReport describeCurrentException();

// Reports a failure at driver step `step`: out of memory shows "Not enough
// MEMORY to run line ..."; anything else writes the error log first and tells
// the player where it is. The caller then ends the program.
void reportFatalError(Driver& driver, const ErrorReport& error, int step);

// "Send error info": writes the error log for the hand in progress and thanks
// the player with the file's name and the support address.
void sendErrorInfo(Driver& driver);

}  // namespace skat
