// Checks the installed text table "33.crd": a text in both languages for every
// number the program shows, columns split where they should be, blanks where
// pieces are joined to names and numbers, and the end marker line.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "rules/text_table.h"

namespace skat {
namespace {

const std::string kInstalledTable = std::string(SKAT_PROGRAM_FOLDER) + kTextTableFile;

// Every number the program reads from the table, as inclusive ranges.
constexpr std::pair<int, int> kUsedNumbers[] = {{1, 2}, {5, 66}, {68, 100}, {104, 121}};

// Pieces that follow a name, a number or another piece start with a blank;
// pieces that a number or a name follows end with one. (16, 39, 65 and 95 join
// differently in the two languages and are left out.)
struct Join {
  int number;
  bool leadingBlank;
  bool trailingBlank;
};
constexpr Join kJoins[] = {
    {18, true, false},  {19, true, false},  {20, true, false}, {23, true, false},  {26, true, true},
    {29, true, false},  {30, true, false},  {31, true, false}, {33, true, true},   {34, true, false},
    {37, true, false},  {38, true, false},  {40, true, false}, {42, true, true},   {48, false, true},
    {49, false, true},  {50, false, true},  {52, false, true}, {53, false, true},  {54, false, true},
    {56, false, true},  {57, false, true},  {63, true, false}, {66, true, false},  {73, true, false},
    {74, false, true},  {87, true, false},  {94, true, true},  {98, true, false},  {99, true, false},
    {104, false, true}, {117, false, true}, {118, true, true}, {119, true, false}, {120, false, true},
};

TextTable loadInstalled() {
  const TextTableLoad load = loadTextTable(kInstalledTable);
  EXPECT_TRUE(load.ok) << load.error;
  return load.table;
}

TEST(TextTableData, EveryUsedNumberHasATextInBothLanguages) {
  const TextTable table = loadInstalled();
  for (const auto& [first, last] : kUsedNumbers)
    for (int n = first; n <= last; ++n)
      for (int language = 0; language < kLanguages; ++language)
        EXPECT_FALSE(table.get(language, n).empty()) << "text " << n << ", language " << language;
}

// An English text cannot hold a comma: the German column would begin at it.
// German texts are kept free of commas too, so that any comma in the German
// column shows an English text that was split.
TEST(TextTableData, ColumnsSplitAtTheIntendedComma) {
  const TextTable table = loadInstalled();
  for (int n = 1; n <= kMaxTextNumber; ++n)
    EXPECT_EQ(table.get(1, n).find(','), std::string::npos) << "text " << n << ": " << table.get(1, n);
}

TEST(TextTableData, JoinedPiecesKeepTheirBlanks) {
  const TextTable table = loadInstalled();
  for (const Join& join : kJoins) {
    for (int language = 0; language < kLanguages; ++language) {
      const std::string& text = table.get(language, join.number);
      ASSERT_FALSE(text.empty()) << "text " << join.number;
      EXPECT_EQ(text.front() == ' ', join.leadingBlank) << "text " << join.number << " '" << text << "'";
      EXPECT_EQ(text.back() == ' ', join.trailingBlank) << "text " << join.number << " '" << text << "'";
    }
  }
}

TEST(TextTableData, EachNumberOnceAndTheEndMarkerLast) {
  std::ifstream in(kInstalledTable, std::ios::binary);
  ASSERT_TRUE(in.is_open()) << kInstalledTable;
  std::set<int> seen;
  std::string line;
  std::string last;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!first) {
      // Every line before the marker: a number of its own, then two columns.
      const auto comma = last.find(',');
      ASSERT_NE(comma, std::string::npos) << last;
      const int number = std::stoi(last.substr(0, comma));
      EXPECT_TRUE(number > 0 && seen.insert(number).second) << last;
      EXPECT_NE(last.find(',', comma + 1), std::string::npos) << "no German text: " << last;
    }
    last = line;
    first = false;
  }
  EXPECT_EQ(last.rfind("0,", 0), 0u) << "last line: " << last;
}

}  // namespace
}  // namespace skat
