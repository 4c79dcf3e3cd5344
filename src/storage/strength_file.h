// The computer players' strength, kept in a small file of its own in the data
// folder ("strength.txt") beside the settings file, whose format stays as it
// is. One line names the strength of seats 1, 2 and 3 in turn:
//   "standard standard expert"
// A missing file means Standard everywhere; a damaged one is reported and
// read as Standard.
#pragma once

#include <optional>
#include <string>

#include "rules/strength.h"

namespace skat {

inline constexpr const char* kStrengthFile = "strength.txt";

struct StrengthRead {
  SeatStrengths strengths{};           // all Standard unless the file says otherwise
  std::optional<std::string> problem;  // why the file could not be used
};

// The line for seats 1..3 and back; nothing for a line that is not three
// words "standard" or "expert" (also a single word for every seat).
std::string strengthLine(const SeatStrengths& strengths);
std::optional<SeatStrengths> parseStrengthLine(const std::string& line);

// Reads the file at `path` (a missing file is no problem).
StrengthRead readStrengthFile(const std::string& path);
// Writes the file through a temporary file, so that a failed write leaves the
// old file whole. Returns false when it could not be written.
bool writeStrengthFile(const std::string& path, const SeatStrengths& strengths);

}  // namespace skat
