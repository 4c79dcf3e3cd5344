/*
 * Converts the settings to and from one text line and keeps that line on disk, with a reset to
 * defaults when it cannot be used. Reading goes from the first line of the file through
 * parseSettingsLine and settingsInRange; a failure in any of them leads to resetSettings, which
 * writes a new file. Saving and resetting share writeSettingsLine, which tries a second time after
 * clearing the read-only state. formatSettingsLine and parseSettingsLine must list the fields in
 * the same order, since the line holds no field names.
 */
#include "storage/settings_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "storage/data_folder.h"
#include "storage/file_read.h"
#include "storage/hand_record.h"
#include "storage/safe_write.h"
#include "storage/write_reason.h"

namespace skat {

namespace {

constexpr const char* kResetTitle = "Skat from Brindle rules";
constexpr const char* kResetText =
    "There is a fatal corruption in your set-up file.   I have created a new one for you.    I am sorry, but I "
    "have had to reset all the adjustable options back to the defaults - set them again in the menus.";
constexpr const char* kSaveFailedTitle = "but you can keep playing...";
constexpr std::size_t kMaxLineBytes = 64 * 1024;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads numbers and names the way the settings have always been read: fields
// separated by any run of blanks and tabs or by one comma.
class FieldReader {
 public:
  // Only a reference to the line is kept, so the string must outlive the reader.
  explicit FieldReader(const std::string& line) : line_(line) {}

  // The field and its separator are consumed even when the result is false. An empty field fails:
  // in "12,,5" the first call takes 12 and one comma, and the second finds no digits before the
  // next comma. An out-of-range number is still stored in value, so callers read into a local
  // variable first.
  bool number(long& value, long low, long high) {
    skipBlanks();
    const std::size_t start = pos_;
    while (pos_ < line_.size() && !isBlank(line_[pos_]) && line_[pos_] != ',') ++pos_;
    const std::string token = line_.substr(start, pos_ - start);
    skipSeparator();
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) negative = token[i++] == '-';
    if (i == token.size()) return false;
    long result = 0;
    for (; i < token.size(); ++i) {
      if (token[i] < '0' || token[i] > '9') return false;
      result = result * 10 + (token[i] - '0');
      if (result > 100000000000L) return false;  // far too large for any field
    }
    value = negative ? -result : result;
    return value >= low && value <= high;
  }

  // A name runs from the first non-blank character to the next comma or the
  // end of the line. Returns false when no field is left.
  bool name(std::string& value) {
    if (exhausted_) return false;
    skipBlanks();
    const std::size_t comma = line_.find(',', pos_);
    const std::size_t end = comma == std::string::npos ? line_.size() : comma;
    value = line_.substr(pos_, end - pos_);
    while (!value.empty() && isBlank(value.back())) value.pop_back();
    // Without a further comma this is the last name, even if it is empty. "Joe,Bob," therefore
    // yields a third, empty name, while "Joe,Bob" makes the third call return false.
    if (comma == std::string::npos) {
      exhausted_ = true;
      pos_ = line_.size();
    } else {
      pos_ = comma + 1;
    }
    return true;
  }

 private:
  void skipBlanks() {
    while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
  }
  void skipSeparator() {
    skipBlanks();
    if (pos_ < line_.size() && line_[pos_] == ',') ++pos_;
  }

  const std::string& line_;
  std::size_t pos_ = 0;
  bool exhausted_ = false;
};

constexpr long kInt16Min = std::numeric_limits<short>::min();
constexpr long kInt16Max = std::numeric_limits<short>::max();
constexpr long kInt32Min = std::numeric_limits<int>::min();
constexpr long kInt32Max = std::numeric_limits<int>::max();

// Fields are held to the 16-bit range here, although they are stored as int; field stays unchanged
// on failure. The table colour needs more room and is read separately with the 32-bit limits.
bool readInt(FieldReader& reader, int& field) {
  long value = 0;
  if (!reader.number(value, kInt16Min, kInt16Max)) return false;
  field = static_cast<int>(value);
  return true;
}

// A stored name without control characters and surrounding blanks; an empty
// one becomes the seat number.
std::string cleanName(const std::string& name, int seat) {
  // The cast to unsigned keeps bytes from 0x80 upwards, such as those of UTF-8 umlauts, which
  // would compare as negative where char is signed. Tabs and line ends are dropped, even inside a
  // name.
  std::string clean;
  for (char c : name)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean += c;
  const auto first = clean.find_first_not_of(' ');
  if (first == std::string::npos) return std::to_string(seat);
  return clean.substr(first, clean.find_last_not_of(' ') - first + 1);
}

bool between(long value, long low, long high) { return value >= low && value <= high; }

// One attempt at writing the line, through the one safe routine: a failed
// write never leaves a cut or empty settings file behind. A file without the
// owner's write permission counts as read-only and is not written.
std::optional<WriteFailure> writeLine(const std::string& path, const std::string& content, bool append) {
  // The permission has to be tested here because the safe write renames a new file over the old
  // one, and a rename depends on the folder's permissions, not on those of the replaced file. A
  // read-only file would otherwise be replaced without notice.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0)
    return WriteFailure{EACCES, 1};
  // Appending keeps at most kMaxLogBytes of the old contents, so the oldest part of a long log
  // falls away.
  return append ? appendFileSafely(path, content, kMaxLogBytes) : writeFileSafely(path, content);
}

// The line written as saveFile does: a read-only file is made writable and
// written again.
std::optional<WriteFailure> writeSettingsLine(const std::string& path, const Settings& settings, bool append) {
  const std::string content = formatSettingsLine(settings) + "\r\n";
  // An empty result means success. The second attempt follows any kind of failure, not just a
  // read-only file, and its failure is the one reported.
  if (!writeLine(path, content, append)) return std::nullopt;
  clearReadOnly(path);
  return writeLine(path, content, append);
}

}  // namespace

std::string formatSettingsLine(const Settings& s) {
  // The small addition makes up for binary fractions that land just under a whole number: 0.29 *
  // 100 gives 28.999999999999996, which floor alone would store as 28 instead of 29.
  const long delay = static_cast<long>(std::floor(s.displayDelay * 100.0 + 1e-6));
  // These are 24 numbers in file order; a field added, removed or moved here needs the same change
  // in parseSettingsLine, or every later field is read into the wrong place. Of kontraOption only
  // the lowest bit is written, so 3 and 7 are both stored as 1.
  const long fields[] = {s.seriesWon[1], s.seriesWon[2],     s.seriesWon[3],
                         s.seriesWon[4], s.reservedSetting,  s.cardSpeed,
                         s.soundOption,  s.tableColour,      delay,
                         s.playerCount,  s.neverSitOut,      s.bidStyle,
                         s.seriesEnd,    s.nullEnthusiasm,   s.language,
                         s.cardFaces,    s.kontraOption & 1, s.ouvertDisplay,
                         s.losingRule,   s.ruleBits,         s.talkBubblesOff,
                         s.sizeBits,     s.handOrder,        s.textureIndex};
  std::string line;
  for (long field : fields) line += std::to_string(field) + " ";
  line += s.playerNames[1] + "," + s.playerNames[2] + "," + s.playerNames[3];
  return line;
}

bool parseSettingsLine(const std::string& line, Settings& s) {
  FieldReader reader(line);
  for (int seat = 1; seat <= 4; ++seat)
    if (!readInt(reader, s.seriesWon[seat])) return false;
  if (!readInt(reader, s.reservedSetting) || !readInt(reader, s.cardSpeed) || !readInt(reader, s.soundOption))
    return false;
  long colour = 0;
  if (!reader.number(colour, kInt32Min, kInt32Max)) return false;
  s.tableColour = colour;
  int delay = 0;
  if (!readInt(reader, delay)) return false;
  // The file holds hundredths: 125 becomes 1.25, which formatSettingsLine turns back into 125.
  s.displayDelay = delay / 100.0;
  // The remaining 15 numbers, in the order in which formatSettingsLine writes them after the
  // delay.
  int* const rest[] = {&s.playerCount, &s.neverSitOut,    &s.bidStyle,     &s.seriesEnd,     &s.nullEnthusiasm,
                       &s.language,    &s.cardFaces,      &s.kontraOption, &s.ouvertDisplay, &s.losingRule,
                       &s.ruleBits,    &s.talkBubblesOff, &s.sizeBits,     &s.handOrder,     &s.textureIndex};
  for (int* field : rest)
    if (!readInt(reader, *field)) return false;
  for (int seat = 1; seat <= 3; ++seat) {
    std::string name;
    // The blanks after the last number are already consumed, so the first name starts here. Blanks
    // inside a name are kept, and text after a third comma is ignored.
    if (!reader.name(name)) return false;
    s.playerNames[seat] = cleanName(name, seat);
  }
  return true;
}

// The win counts, reservedSetting, tableColour, handOrder and the names are not checked, so their
// values alone never cause a reset. The delay is compared in hundredths, as stored, which makes
// 5.00 the largest accepted value.
bool settingsInRange(const Settings& s) {
  const long storedDelay = std::lround(s.displayDelay * 100.0);
  return between(s.cardSpeed, 0, 20) && between(s.soundOption, 0, 5) && between(storedDelay, 0, 500) &&
         between(s.playerCount, 3, 4) && between(s.neverSitOut, -1, 0) && between(s.bidStyle, 0, 2) &&
         between(s.seriesEnd, 0, 2001) && between(s.nullEnthusiasm, 0, 4) && between(s.language, 0, 1) &&
         between(s.cardFaces, 0, 2) &&
         (s.kontraOption == 0 || s.kontraOption == 1 || s.kontraOption == 3 || s.kontraOption == 7) &&
         between(s.ouvertDisplay, 0, 2) && between(s.losingRule, 0, 1) && between(s.ruleBits, 0, 7) &&
         between(s.talkBubblesOff, 0, 1) && between(s.sizeBits, 0, 9) && between(s.textureIndex, 0, 62);
}

std::optional<std::string> readSettingsLine(const std::string& path) { return readFirstLine(path, kMaxLineBytes); }

SettingsRead readSettings(const std::string& path, Settings& settings) {
  SettingsRead result;
  const auto line = readSettingsLine(path);
  // The order matters: the range check needs a completely parsed line. The settings are filled in
  // place, so a line that fails late has already overwritten the earlier fields.
  if (line && parseSettingsLine(*line, settings) && settingsInRange(settings)) {
    // The range check accepts 0, 1, 3 and 7, so this has to come after it; 3 and 7 both become 1.
    settings.kontraOption &= 1;
    return result;
  }
  result.wasReset = true;
  result.notices = resetSettings(path, settings);
  return result;
}

std::vector<Notice> resetSettings(const std::string& path, Settings& settings) {
  Settings defaults;
  // These three values are carried over as they stand at this moment. After a failed read, the
  // first two may already come from the rejected line: a playerCount of 7 is refused only after
  // handOrder has been parsed.
  defaults.handOrder = settings.handOrder;
  defaults.reservedSetting = settings.reservedSetting;
  defaults.playerNames[4] = settings.playerNames[4];
  settings = defaults;
  // The defaults are already in memory by now, so the game can go on with them even when the write
  // fails.
  const auto failure = writeSettingsLine(path, settings, false);
  if (!failure) return {{NoticeIcon::Warning, kResetTitle, kResetText}};
  // No new file could be made: the player is told why, in one message.
  const int language = settings.language;
  return {{NoticeIcon::Warning, kResetTitle,
           inLanguage(language, "Your set-up file  ", "Ihre Einstellungsdatei  ") + path +
               inLanguage(language, "  is missing or damaged, and I could not write a new one: ",
                          "  fehlt oder ist beschädigt, und ich konnte keine neue schreiben: ") +
               writeFailureReason(*failure, language) +
               inLanguage(language, ".    I have set all the adjustable options back to the defaults.",
                          ".    Ich habe alle einstellbaren Optionen auf die Grundwerte zurückgesetzt.")}};
}

std::optional<Notice> saveFile(const std::string& path, const Settings& settings, bool append) {
  const auto failure = writeSettingsLine(path, settings, append);
  if (!failure) return std::nullopt;
  if (isNoSpace(*failure) || isNoPermission(*failure)) {
    // Not a damaged file: a full disk or a folder that may not be written.
    const int language = settings.language;
    return Notice{NoticeIcon::Information, kSaveFailedTitle,
                  inLanguage(language, "I cannot save the preferences in  ", "Ich kann die Einstellungen nicht in  ") +
                      path + inLanguage(language, ":  ", "  speichern:  ") + writeFailureReason(*failure, language) +
                      "."};
  }
  // The number shown after "at line" is the step of the safe write, from 1 to 3, not a line of
  // source code.
  return Notice{NoticeIcon::Information, kSaveFailedTitle,
                "error number " + std::to_string(failure->number) + " (" + std::strerror(failure->number) +
                    ") at line " + std::to_string(failure->step) +
                    " of saveFile().    I cannot save the preferences.   Has there been a corruption in your data "
                    "file?"};
}

}  // namespace skat
