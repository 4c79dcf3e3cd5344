// The two-language text table: nearly every message the game shows, named by
// number. It is read at start-up from the installation's text file.
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace skat {

inline constexpr int kLanguages = 2;        // 0 English, 1 German
inline constexpr int kMaxTextNumber = 999;  // highest number a line may carry

// The line break inside texts. The file writes it as the word "vbcrlf".
inline constexpr const char* kLineBreak = "\n";

struct TextTable {
  // [language][number]; entry 0 is unused and every missing number is "".
  std::array<std::vector<std::string>, kLanguages> entries{std::vector<std::string>(kMaxTextNumber + 1),
                                                           std::vector<std::string>(kMaxTextNumber + 1)};

  const std::string& get(int language, int number) const;
  void set(int language, int number, std::string value);
};

// Reads the table from a stream of lines "number,English text,German text".
// Reading stops at the first line without a comma or whose number reads as
// 0; lines with a number beyond kMaxTextNumber or below 0 are skipped. Every
// "vbcrlf" (any letter case) becomes kLineBreak. A byte-order mark and line
// ends in CR LF are accepted.
TextTable parseTextTable(std::istream& in);

// Every number the program reads from the table, as inclusive ranges.
inline constexpr std::array<std::array<int, 2>, 5> kUsedTextNumbers{
    {{1, 2}, {5, 66}, {68, 100}, {104, 121}, {140, 151}}};

// The first number the program reads that lacks a text in either language;
// 0 when the table is complete. An empty, cut or foreign file lacks them.
int firstMissingText(const TextTable& table);

struct TextTableLoad {
  bool ok = false;
  std::string error;  // why the file could not be read
  TextTable table;
};

// The most the text table file may hold: the installed one is far smaller.
inline constexpr std::size_t kMaxTextTableBytes = 256 * 1024;

// Opens and reads the text table file (the installation's "33.crd"). Only a
// regular file of at most kMaxTextTableBytes is read. A file that lacks a
// text the program reads is refused like a missing one.
TextTableLoad loadTextTable(const std::string& path);

// The file name of the text table in the program folder.
inline constexpr const char* kTextTableFile = "33.crd";

}  // namespace skat
