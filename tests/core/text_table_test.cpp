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

TEST(TextTable, MissingFileIsAnError) {
  test::TempDir dir;
  EXPECT_FALSE(loadTextTable(dir.file("33.crd")).ok);
  EXPECT_FALSE(loadTextTable(dir.folder()).ok);
  test::writeFile(dir.file("33.crd"), "1,a,b\n");
  const TextTableLoad load = loadTextTable(dir.file("33.crd"));
  EXPECT_TRUE(load.ok);
  EXPECT_EQ(load.table.get(1, 1), "b");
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
