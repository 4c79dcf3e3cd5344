/*
 * Loads the message table in three stages, each of which can refuse the file: the bytes are read
 * whole under a size limit, parsed line by line into the two languages, and checked for gaps in
 * the numbers the program uses. The parser itself reports no error; a line that ends it early
 * shows up only as missing texts in the last stage. Lookups outside the table give an empty
 * string, which is also how a missing text looks.
 */
#include "rules/text_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <sstream>

namespace skat {

namespace {

// get returns a reference, so its empty answer must be an object that outlives the call.
const std::string kEmpty;

// The number at the start of a line, read the way the original data files
// were read: leading blanks, an optional sign and digits; anything else
// reads as 0.
long leadingNumber(const std::string& field) {
  std::size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  long value = 0;
  // Digits are taken until the first other character, so " 12abc" reads as 12 and a heading such
  // as "No" as 0, which ends the parse.
  for (; i < field.size() && std::isdigit(static_cast<unsigned char>(field[i])); ++i) {
    value = value * 10 + (field[i] - '0');
    if (value > 1000000) break;  // far beyond any text number
  }
  return negative ? -value : value;
}

// A mismatch copies one character and moves on by one, so the word is found at any offset:
// "vbvbcrlf" becomes "vb" and a line break.
std::string replaceLineBreakWord(const std::string& text) {
  static const std::string word = "vbcrlf";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    bool match = i + word.size() <= text.size();
    for (std::size_t k = 0; match && k < word.size(); ++k)
      match = std::tolower(static_cast<unsigned char>(text[i + k])) == word[k];
    if (match) {
      out += kLineBreak;
      i += word.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace

const std::string& TextTable::get(int language, int number) const {
  if (language < 0 || language >= kLanguages || number < 0 || number > kMaxTextNumber) return kEmpty;
  return entries[static_cast<std::size_t>(language)][static_cast<std::size_t>(number)];
}

void TextTable::set(int language, int number, std::string value) {
  if (language < 0 || language >= kLanguages || number < 0 || number > kMaxTextNumber) return;
  entries[static_cast<std::size_t>(language)][static_cast<std::size_t>(number)] = std::move(value);
}

TextTable parseTextTable(std::istream& in) {
  TextTable table;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    // The mark can only stand at the start of the stream. Left in place, it would make the first
    // number read as 0 and end the parse with an empty table.
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    first = false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto comma = line.find(',');
    if (comma == std::string::npos) break;
    const long number = leadingNumber(line.substr(0, comma));
    if (number == 0) break;
    if (number < 0 || number > kMaxTextNumber) continue;
    const std::string rest = line.substr(comma + 1);
    const auto second = rest.find(',');
    // The English text ends at the second comma, while the German one runs to the end of the line
    // and may hold commas itself: "7,Yes,Ja, gut" gives "Yes" and "Ja, gut". Without a second
    // comma the German text is empty.
    const std::string english = second == std::string::npos ? rest : rest.substr(0, second);
    const std::string german = second == std::string::npos ? std::string() : rest.substr(second + 1);
    table.set(0, static_cast<int>(number), replaceLineBreakWord(english));
    table.set(1, static_cast<int>(number), replaceLineBreakWord(german));
  }
  return table;
}

int firstMissingText(const TextTable& table) {
  for (const auto& [first, last] : kUsedTextNumbers)
    for (int number = first; number <= last; ++number)
      for (int language = 0; language < kLanguages; ++language)
        if (table.get(language, number).empty()) return number;
  return 0;
}

namespace {

enum class FileRead { Read, CannotOpen, CannotRead, TooLarge };

// Reads the whole of the regular file at `path` into `content`, up to
// kMaxTextTableBytes. A pipe, a device or a folder is never opened for
// reading (it could block the start or feed it without end).
FileRead readWholeFile(const std::string& path, std::string& content) {
  // O_NONBLOCK lets the open return at once on a pipe that has no writer, so the type check below
  // is reached.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return FileRead::CannotOpen;
  struct stat info {};
  // The type is asked of the open descriptor, not the path, so it describes the very file that is
  // read next.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return FileRead::CannotOpen;
  }
  content.resize(kMaxTextTableBytes + 1);  // one more, to tell a longer file
  std::size_t got = 0;
  // A read may deliver less than asked, so the loop goes on until end of file or a full buffer; a
  // call interrupted by a signal is simply repeated.
  while (got < content.size()) {
    const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return FileRead::CannotRead;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > kMaxTextTableBytes) return FileRead::TooLarge;
  content.resize(got);
  return FileRead::Read;
}

}  // namespace

TextTableLoad loadTextTable(const std::string& path) {
  TextTableLoad result;
  std::string content;
  switch (readWholeFile(path, content)) {
    case FileRead::Read: break;
    case FileRead::CannotOpen: result.error = "cannot open the text table " + path; return result;
    case FileRead::CannotRead: result.error = "cannot read the text table " + path; return result;
    case FileRead::TooLarge:
      result.error = "the text table " + path + " is too large to be the program's text table";
      return result;
  }
  std::istringstream in(content);
  result.table = parseTextTable(in);
  // On a missing text the parsed table stays in the result, but ok remains false.
  if (const int missing = firstMissingText(result.table)) {
    result.error =
        "the text table " + path + " is damaged or incomplete (text " + std::to_string(missing) + " is missing)";
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace skat
