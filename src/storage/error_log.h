// The error log "skat.err": what is needed to reproduce a failure (the
// settings line, the hand as dealt, the cards played so far). It is written
// afresh each time, by the driver's error trap and by "Send error info".
#pragma once

#include <optional>
#include <string>

#include "rules/game_state.h"
#include "storage/notice.h"
#include "storage/safe_write.h"

namespace skat {

inline constexpr const char* kErrorLogFile = "skat.err";
inline constexpr const char* kVersionText = "214";

// Writes the log to `path`: the error line ("error N at line L of main
// module, ver 214"; 0 and 0 when the player asked for it), the settings line,
// the 216-byte hand record, and one line per trick 1..trickNumber with the
// suits and ranks played by seats 1..4 in 14-character columns. The log is
// written whole through a temporary file, or not at all: the failure is
// returned. A path that is not absolute (no data folder) is never written.
std::optional<WriteFailure> writeErrorLog(const GameState& state, const std::string& path, int errorNumber, int line);

// What the player is told when the log could not be written, in the
// settings' language.
std::string errorLogNotWritten(const GameState& state, const std::string& path, const WriteFailure& failure);

// One trick line of the log.
std::string errorLogTrickLine(const GameState& state, int trick);

// "Send error info": writes the log at `path` and returns the thanks that
// tell the player where it is and whom to send it to, or, when it could not
// be written, a warning that says why.
Notice sendErrorInfo(const GameState& state, const std::string& path, const std::string& supportEmail);

}  // namespace skat
