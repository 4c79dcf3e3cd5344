// The error log "skat.err": what is needed to reproduce a failure (the
// settings line, the hand as dealt, the cards played so far). It is written
// afresh each time, by the driver's error trap and by "Send error info".
#pragma once

#include <string>

#include "rules/game_state.h"
#include "storage/notice.h"

namespace skat {

inline constexpr const char* kErrorLogFile = "skat.err";
inline constexpr const char* kVersionText = "214";

// Writes the log to `path`: the error line ("error N at line L of main
// module, ver 214"; 0 and 0 when the player asked for it), the settings line,
// the 216-byte hand record, and one line per trick 1..trickNumber with the
// suits and ranks played by seats 1..4 in 14-character columns. A failure
// while writing leaves whatever was written.
void writeErrorLog(const GameState& state, const std::string& path, int errorNumber, int line);

// One trick line of the log.
std::string errorLogTrickLine(const GameState& state, int trick);

// "Send error info": writes the log at `path` and returns the thanks that
// tell the player where it is and whom to send it to.
Notice sendErrorInfo(const GameState& state, const std::string& path, const std::string& supportEmail);

}  // namespace skat
