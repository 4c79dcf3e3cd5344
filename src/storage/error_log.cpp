#include "storage/error_log.h"

#include <cerrno>

#include "storage/hand_record.h"
#include "storage/settings_file.h"
#include "storage/write_reason.h"

namespace skat {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kStars = "*************";
constexpr std::size_t kColumn = 14;

// A number as the log has always printed it: a blank for the sign of a
// number that is not negative.
std::string logNumber(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

// A player's files live in the data folder, an absolute path. Without one
// (the simulator, the program's autoplay) the log would land in whatever
// folder the program was started from, so it is not written at all.
bool inAFolder(const std::string& path) { return !path.empty() && path.front() == '/'; }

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

namespace {

// The whole text of the log.
std::string errorLogText(const GameState& state, int errorNumber, int line) {
  std::string log = "error " + std::to_string(errorNumber) + " at line " + std::to_string(line) +
                    " of main module, ver " + kVersionText + kCrLf + kStars + kCrLf;
  log += formatSettingsLine(state) + kCrLf;
  log += std::string(kStars) + kCrLf;
  const HandRecordBytes record = encodeHandRecord(recordOfCurrentHand(state));
  log.append(reinterpret_cast<const char*>(record.data()), record.size());
  log += std::string(kCrLf) + kCrLf + kStars + kCrLf;
  log += "round% = " + std::to_string(state.trickNumber) + kCrLf;
  log += "lastcard% = 0" + std::string(kCrLf);
  const int tricks = state.trickNumber < 1 ? 1 : (state.trickNumber > kTricks ? kTricks : state.trickNumber);
  for (int trick = 1; trick <= tricks; ++trick) log += errorLogTrickLine(state, trick) + kCrLf;
  return log;
}

}  // namespace

std::optional<WriteFailure> writeErrorLog(const GameState& state, const std::string& path, int errorNumber, int line) {
  if (!inAFolder(path)) return WriteFailure{ENOENT, 1};
  return writeFileSafely(path, errorLogText(state, errorNumber, line));
}

std::string errorLogNotWritten(const GameState& state, const std::string& path, const WriteFailure& failure) {
  if (!inAFolder(path))
    return inLanguage(state.language, "There is no data folder, so no error log file has been written.",
                      "Es gibt keinen Datenordner, daher wurde keine Fehlerprotokolldatei geschrieben.");
  return inLanguage(state.language, "The error log file  ", "Die Fehlerprotokolldatei  ") + path +
         inLanguage(state.language, "  could not be written:  ", "  konnte nicht geschrieben werden:  ") +
         writeFailureReason(failure, state.language) + ".";
}

Notice sendErrorInfo(const GameState& state, const std::string& path, const std::string& supportEmail) {
  if (const auto failure = writeErrorLog(state, path, 0, 0))
    return {NoticeIcon::Warning, "Nobody's Perfect", errorLogNotWritten(state, path, *failure)};
  return {NoticeIcon::None, "Many thanks",
          "An error log file has been created which contains data about the game that you are playing.   The file is "
          "called  \n\n" +
              path + "\n\nPlease copy this file name and attach the file to an email to the program author\n\n" +
              supportEmail +
              "\n\nso that the problem can be fixed.   Please include in the email a description of what the problem "
              "is."};
}

}  // namespace skat
