#include "rules/text_table.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/game_state.h"
#include "support/temp_dir.h"

namespace skat {
namespace {

TextTable parse(const std::string& content) {
  std::istringstream in(content);
  return parseTextTable(in);
}

TEST(TextTable, ReadsBothLanguagesAndLineBreakMarkers) {
  const TextTable table = parse(
      "\xEF\xBB\xBF"
      "5,First vbcrlf second,Erste VBCRLF zweite\r\n"
      "6,Mixed VbCrLf case,German, with, commas\n"
      "7,No German\n");
  EXPECT_EQ(table.get(0, 5), "First \n second");
  EXPECT_EQ(table.get(1, 5), "Erste \n zweite");
  EXPECT_EQ(table.get(0, 6), "Mixed \n case");
  EXPECT_EQ(table.get(1, 6), "German, with, commas");
  EXPECT_EQ(table.get(0, 7), "No German");
  EXPECT_EQ(table.get(1, 7), "");
}

TEST(TextTable, StopsAtNumberZeroOrALineWithoutComma) {
  EXPECT_EQ(parse("1,a,b\n0,c,d\n2,e,f\n").get(0, 2), "");
  EXPECT_EQ(parse("1,a,b\nno comma here\n2,e,f\n").get(0, 2), "");
  EXPECT_EQ(parse("1,a,b\nx,c,d\n2,e,f\n").get(0, 2), "");              // a number that reads as 0
  EXPECT_EQ(parse("1,a,b\n5000,c,d\n-3,g,h\n2,e,f\n").get(0, 2), "e");  // out of range: skipped
}

TEST(TextTable, OutOfRangeLookupsAreEmpty) {
  const TextTable table = parse("1,a,b\n");
  EXPECT_EQ(table.get(2, 1), "");
  EXPECT_EQ(table.get(0, -1), "");
  EXPECT_EQ(table.get(0, kMaxTextNumber + 1), "");
}

// A text for every number the program reads: "En" and "Gn".
std::string completeTable() {
  std::string content;
  for (const auto& [first, last] : kUsedTextNumbers)
    for (int n = first; n <= last; ++n)
      content += std::to_string(n) + ",E" + std::to_string(n) + ",G" + std::to_string(n) + "\n";
  return content + "0,end,Ende\n";
}

TEST(TextTable, MissingFileIsAnError) {
  test::TempDir dir;
  EXPECT_FALSE(loadTextTable(dir.file("33.crd")).ok);
  EXPECT_FALSE(loadTextTable(dir.folder()).ok);
  test::writeFile(dir.file("33.crd"), completeTable());
  const TextTableLoad load = loadTextTable(dir.file("33.crd"));
  EXPECT_TRUE(load.ok) << load.error;
  EXPECT_EQ(load.table.get(1, 1), "G1");
}

TEST(TextTable, AnEmptyCutOrForeignFileIsRefusedWithItsName) {
  test::TempDir dir;
  const std::string full = completeTable();
  const std::string cases[] = {
      "",                                         // empty
      full.substr(0, full.size() / 2),            // cut off in the middle
      full.substr(0, full.find("\n121,") + 9),    // the last line without its German text
      "\x89PNG\r\n\x1a\n binary data, no texts",  // not a text table at all
  };
  for (const std::string& content : cases) {
    test::writeFile(dir.file("33.crd"), content);
    const TextTableLoad load = loadTextTable(dir.file("33.crd"));
    EXPECT_FALSE(load.ok) << content.size();
    EXPECT_NE(load.error.find(dir.file("33.crd")), std::string::npos) << load.error;
  }
}

TEST(TextTable, AFileIsReadUpToItsBound) {
  test::TempDir dir;
  const std::string path = dir.file("33.crd");
  // A complete table, padded to the bound after its end line, is read.
  std::string content = completeTable();
  content += std::string(kMaxTextTableBytes - content.size(), 'x');
  test::writeFile(path, content);
  EXPECT_TRUE(loadTextTable(path).ok);
  // One byte more, here one endless line, and it is refused with its name.
  test::writeFile(path, content + "x");
  const TextTableLoad tooLong = loadTextTable(path);
  EXPECT_FALSE(tooLong.ok);
  EXPECT_NE(tooLong.error.find(path), std::string::npos) << tooLong.error;
}

TEST(TextTable, SeatVerbAddressesTheHuman) {
  GameState state;
  state.textTable = parse("98, has,hat\n99, have,hast\n");
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(state.seatVerb(seat), " has");
  EXPECT_EQ(state.seatVerb(4), " have");
  state.language = 1;
  EXPECT_EQ(state.seatVerb(4), "hast");
}

}  // namespace
}  // namespace skat
