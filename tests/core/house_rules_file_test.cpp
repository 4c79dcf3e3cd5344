/*
 * Checks the text form of the house rules and the file that holds it. houseRulesText and
 * parseHouseRules have to undo each other, and damaged text gives no rules at all.
 * readHouseRulesFile hands back the defaults for a missing or a damaged file, and sets problem
 * only for the damaged one.
 */
#include "storage/house_rules_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace skat {
namespace {

using test::TempDir;
using test::writeFile;

TEST(HouseRulesFile, EveryOptionRoundTrips) {
  HouseRules rules;
  rules.tournamentList = true;
  rules.ramsch = true;
  rules.ramschJungfrau = false;
  rules.ramschDurchmarsch = false;
  rules.schieberamsch = true;
  rules.bock = true;
  rules.bockEvents = kBockSixtyAll | kBockSchneider;
  rules.ramschAfterBock = true;
  EXPECT_EQ(parseHouseRules(houseRulesText(rules)), rules);
  EXPECT_EQ(parseHouseRules(houseRulesText(HouseRules{})), HouseRules{});
}

// An option the parser does not know is skipped along with its value, and empty lines are skipped
// too.
TEST(HouseRulesFile, ReadsLaterOptionsEmptyLinesAndWindowsLineEnds) {
  const auto rules = parseHouseRules("ramsch yes\r\n\r\nsome-later-option 7\r\nbock-events 0\r\n");
  ASSERT_TRUE(rules);
  EXPECT_TRUE(rules->ramsch);
  EXPECT_EQ(rules->bockEvents, 0);
  EXPECT_FALSE(rules->bock);
}

TEST(HouseRulesFile, DamagedTextIsRefused) {
  // bock-events is a set of four bits, so its range is 0 to 15; the last text is too big for a
  // 32-bit int.
  for (const char* text : {"ramsch", "ramsch maybe", "ramsch yes no", "bock-events 16", "bock-events -1",
                           "bock-events x", "bock-events 999999999999"})
    EXPECT_FALSE(parseHouseRules(text)) << text;
  EXPECT_TRUE(parseHouseRules("bock-events 15"));
}

TEST(HouseRulesFile, MissingFileIsTheDefaultsAndADamagedOneIsReported) {
  TempDir dir;
  const std::string path = dir.file("house_rules.txt");
  HouseRulesRead read = readHouseRulesFile(path);
  EXPECT_FALSE(read.problem);
  EXPECT_EQ(read.rules, HouseRules{});

  writeFile(path, "ramsch yes\nbock perhaps\n");
  read = readHouseRulesFile(path);
  ASSERT_TRUE(read.problem);
  EXPECT_NE(read.problem->find("damaged"), std::string::npos);
  // The well-formed ramsch line does not count either: one bad line gives up the whole file.
  EXPECT_EQ(read.rules, HouseRules{});

  HouseRules on;
  on.tournamentList = true;
  ASSERT_TRUE(writeHouseRulesFile(path, on));
  read = readHouseRulesFile(path);
  EXPECT_FALSE(read.problem);
  EXPECT_EQ(read.rules, on);
}

}  // namespace
}  // namespace skat
