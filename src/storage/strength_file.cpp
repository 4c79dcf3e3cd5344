/*
 * Stores the playing strength of the computer seats as one line of words and reads it back.
 * writeStrengthFile saves what strengthLine builds, one word for each of seats 1 to 3, while
 * parseStrengthLine also accepts a single word for all of them. A file that cannot be used leaves
 * the strengths at their initial value and gives a problem text for the caller.
 */
#include "storage/strength_file.h"

#include <sstream>
#include <vector>

#include "storage/data_folder.h"
#include "storage/file_read.h"
#include "storage/safe_write.h"

namespace skat {

namespace {

constexpr int kComputerSeats = 3;
constexpr std::size_t kLongestLine = 200;

const char* nameOf(Strength strength) { return strength == Strength::Expert ? "expert" : "standard"; }

std::optional<Strength> strengthOf(const std::string& word) {
  if (word == "expert") return Strength::Expert;
  if (word == "standard") return Strength::Standard;
  return std::nullopt;
}

}  // namespace

std::string strengthLine(const SeatStrengths& strengths) {
  std::string line;
  for (int seat = 1; seat <= kComputerSeats; ++seat) {
    if (seat > 1) line += ' ';
    line += nameOf(strengths[static_cast<std::size_t>(seat)]);
  }
  return line;
}

std::optional<SeatStrengths> parseStrengthLine(const std::string& line) {
  if (line.size() > kLongestLine) return std::nullopt;
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  // An empty line has no words and two words leave a seat open, so both are refused.
  if (words.size() != 1 && words.size() != kComputerSeats) return std::nullopt;
  SeatStrengths result{};
  for (int seat = 1; seat <= kComputerSeats; ++seat) {
    // With one word, index 0 serves each seat. With "expert standard expert", seat 2 takes index
    // 1, standard; seat 4 then copies expert from seat 1.
    const auto strength = strengthOf(words[words.size() == 1 ? 0 : static_cast<std::size_t>(seat - 1)]);
    if (!strength) return std::nullopt;
    result[static_cast<std::size_t>(seat)] = *strength;
  }
  // Seat 4 is the human's; the simulator, playing it, takes seat 1's strength.
  result[kHumanSeat] = result[1];
  return result;
}

StrengthRead readStrengthFile(const std::string& path) {
  StrengthRead read;
  // A missing file is no problem: the result keeps its initial strengths and carries no message.
  if (!fileExists(path)) return read;
  // One short line; a longer file is read only as far as a line could go.
  const auto line = readFirstLine(path, kLongestLine + 2);
  if (!line) {
    read.problem = "The strength file " + path + " cannot be read; the computer players play Standard.";
    return read;
  }
  if (const auto strengths = parseStrengthLine(*line)) {
    read.strengths = *strengths;
  } else {
    read.problem = "The strength file " + path + " is damaged; the computer players play Standard.";
  }
  return read;
}

bool writeStrengthFile(const std::string& path, const SeatStrengths& strengths) {
  // The safe write returns a failure or nothing, so the negation gives true on success.
  return !writeFileSafely(path, strengthLine(strengths) + "\n");
}

}  // namespace skat
