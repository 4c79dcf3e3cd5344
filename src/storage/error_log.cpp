#include "storage/error_log.h"

#include <fstream>

#include "storage/hand_record.h"
#include "storage/settings_file.h"

namespace skat {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kStars = "*************";
constexpr std::size_t kColumn = 14;

// A number as the log has always printed it: a blank for the sign of a
// number that is not negative.
std::string logNumber(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

void append(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << text;
}

}  // namespace

std::string errorLogTrickLine(const GameState& state, int trick) {
  std::string line;
  int column = 0;
  auto add = [&](int value) {
    if (column > 0) line.resize(kColumn * static_cast<std::size_t>(column), ' ');
    line += logNumber(value);
    ++column;
  };
  for (int seat = 1; seat <= kSeats; ++seat) add(state.playedSuit[trick][seat]);
  for (int seat = 1; seat <= kSeats; ++seat) add(state.playedRank[trick][seat]);
  return line;
}

void writeErrorLog(const GameState& state, const std::string& path, int errorNumber, int line) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "error " << errorNumber << " at line " << line << " of main module, ver " << kVersionText << kCrLf << kStars
        << kCrLf;
  }
  saveFile(path, state, true);
  append(path, std::string(kStars) + kCrLf);
  appendHandRecord(path, encodeHandRecord(recordOfCurrentHand(state)));
  const int tricks = state.trickNumber < 1 ? 1 : (state.trickNumber > kTricks ? kTricks : state.trickNumber);
  std::string rest = std::string(kCrLf) + kStars + kCrLf;
  rest += "round% = " + std::to_string(state.trickNumber) + kCrLf;
  rest += "lastcard% = 0" + std::string(kCrLf);
  for (int trick = 1; trick <= tricks; ++trick) rest += errorLogTrickLine(state, trick) + kCrLf;
  append(path, rest);
}

Notice sendErrorInfo(const GameState& state, const std::string& path, const std::string& supportEmail) {
  writeErrorLog(state, path, 0, 0);
  return {NoticeIcon::None, "Many thanks",
          "An error log file has been created which contains data about the game that you are playing.   The file is "
          "called  \n\n" +
              path + "\n\nPlease copy this file name and attach the file to an email to the program author\n\n" +
              supportEmail +
              "\n\nso that the problem can be fixed.   Please include in the email a description of what the problem "
              "is."};
}

}  // namespace skat
