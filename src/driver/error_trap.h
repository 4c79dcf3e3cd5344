// The driver's error trap: an unexpected failure inside the game is reported
// with an error number, a description and the driver's step, the error log is
// written, and the program ends. Out of memory ends it without a log.

// The error numbers are those of rules/error_report.h.
#pragma once

#include <exception>
#include <string>

#include "driver/driver_context.h"
#include "rules/error_report.h"

namespace skat {

// Reports a failure at driver step `step`: out of memory shows "Not enough
// MEMORY to run line ..."; anything else writes the error log first and tells
// the player where it is, or why it could not be written. Without a data
// folder (the simulator, autoplay) no log is written. The caller then ends
// the program.
void reportFatalError(Driver& driver, const ErrorReport& error, int step);

// "Send error info": writes the error log for the hand in progress and thanks
// the player with the file's name and the support address.
void sendErrorInfo(Driver& driver);

}  // namespace skat
