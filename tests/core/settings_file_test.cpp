/*
 * Turns settings into one line of text and back, and checks what happens when the file is damaged,
 * missing or cannot be written. A line holds 24 numbers and then three names. Reading never leaves
 * the settings half filled: a line that is refused gives the defaults, a notice and, where the
 * disk allows it, a new file. Saving returns a notice only when it fails, so an empty result means
 * success. Most tests work on a file in a temporary folder of their own.
 */
#include "storage/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "support/full_disk.h"
#include "support/temp_dir.h"

namespace skat {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// The numbers are the four series counts, a reserved field and the options, in the order the
// fields are set in the next test but one. The ninth, 125, is a delay of 1.25.
const std::string kDefaultsLine = "0 0 0 0 0 16 0 8552960 125 4 0 1 96 2 0 0 0 1 1 1 0 0 0 61 Joe,Bob,Sam";

TEST(SettingsFile, DefaultsLine) { EXPECT_EQ(formatSettingsLine(Settings{}), kDefaultsLine); }

TEST(SettingsFile, RoundTripKeepsEveryField) {
  TempDir dir;
  Settings s;
  // Entry 0 belongs to no seat and is not written, so the line starts with the count for seat 1.
  // The names work the same way: only entries 1 to 3 are stored.
  s.seriesWon = {0, 3, 1, 0, 12};
  s.reservedSetting = -5;
  s.cardSpeed = 20;
  s.soundOption = 5;
  s.tableColour = 255 + 256 * 10;
  s.displayDelay = 0.75;
  s.playerCount = 3;
  s.neverSitOut = -1;
  s.bidStyle = 2;
  s.seriesEnd = 2001;
  s.nullEnthusiasm = 4;
  s.language = 1;
  s.cardFaces = 2;
  s.kontraOption = 1;
  s.ouvertDisplay = 2;
  s.losingRule = 0;
  s.ruleBits = 7;
  s.talkBubblesOff = 1;
  s.sizeBits = 9;
  s.handOrder = 5 + 64;
  s.textureIndex = 0;
  s.playerNames = {"", "Ännchen", "Bob", "1", ""};
  ASSERT_FALSE(saveFile(dir.file("scores.skt"), s, false));
  EXPECT_EQ(readFile(dir.file("scores.skt")), formatSettingsLine(s) + "\r\n");
  Settings read;
  const SettingsRead result = readSettings(dir.file("scores.skt"), read);
  EXPECT_FALSE(result.wasReset);
  // Comparing the two formatted lines covers every stored field at once, so a new field is
  // included as soon as it is written to the line.
  EXPECT_EQ(formatSettingsLine(read), formatSettingsLine(s));
  EXPECT_DOUBLE_EQ(read.displayDelay, 0.75);
}

TEST(SettingsFile, ReaderAcceptsTabsCommasAndBlanksAroundNames) {
  Settings s;
  // A tab, a comma or a run of blanks separates two numbers. Among the names only the comma does,
  // and blanks around a name are trimmed.
  ASSERT_TRUE(parseSettingsLine("1\t2,3  4 0,16 0 8552960 125 4 0 1 96 2 0 0 0 1 1 1 0 0 0 61   Ann , Ben,  Cy  ", s));
  EXPECT_EQ(s.seriesWon[2], 2);
  EXPECT_EQ(s.seriesWon[4], 4);
  EXPECT_EQ(s.playerNames[1], "Ann");
  EXPECT_EQ(s.playerNames[2], "Ben");
  EXPECT_EQ(s.playerNames[3], "Cy");
}

TEST(SettingsFile, AcceptedEdgeValues) {
  struct Case {
    const char* line;
    bool accepted;
  };
  // These lines sit on the limits: a delay of 0 and of 500 hundredths, 2001 for the series end, 9
  // for the size bits and 62 for the texture. The values one step further are refused in the next
  // test.
  const Case cases[] = {
      {"0 0 0 0 0 16 0 8552960 125 4 0 1 2001 2 0 0 7 1 1 1 0 0 0 61 Joe,Bob,Sam", true},
      {"0 0 0 0 0 16 0 8552960 0 4 0 1 96 2 0 0 3 1 1 1 0 0 0 61 Joe,Bob,Sam", true},
      {"0 0 0 0 0 16 0 8552960 500 3 -1 1 96 2 0 0 0 1 1 7 0 9 0 62 Joe,Bob,Sam", true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeFile(dir.file("scores.skt"), std::string(c.line) + "\r\n");
    Settings s;
    EXPECT_EQ(readSettings(dir.file("scores.skt"), s).wasReset, !c.accepted) << c.line;
  }
  TempDir dir;
  // This time the line has no line end, and it must still be read.
  writeFile(dir.file("scores.skt"), cases[0].line);
  Settings s;
  readSettings(dir.file("scores.skt"), s);
  EXPECT_EQ(s.seriesEnd, 2001);
  EXPECT_EQ(s.kontraOption, 1);  // 7 is read as the Kontra option bit
}

// Every kind of damage leads to the reset message and a file with the
// defaults; handOrder survives when it was read before the damage.
TEST(SettingsFile, DamagedFilesAreReset) {
  const std::string good = "2 1 0 3 0 16 0 8552960 125 4 0 1 96 2 0 0 0 1 1 1 0 0 6 61 Joe,Bob,Sam";
  // Fields count from 1 and are split at single blanks, so replaced(6, "21") turns the 16 into 21
  // and leaves the rest of the line alone.
  auto replaced = [&](int field, const std::string& value) {
    std::string line = good;
    std::size_t pos = 0;
    for (int i = 1; i < field; ++i) pos = line.find(' ', pos) + 1;
    const std::size_t end = line.find(' ', pos);
    return line.replace(pos, end - pos, value);
  };
  // Most rows damage one field of a good line, often by a single step past its limit. The garbage
  // row gives its length of 12 because it contains a zero byte, which would otherwise end the
  // string early.
  const std::pair<const char*, std::string> cases[] = {
      {"cardSpeed 21", replaced(6, "21")},
      {"soundOption -1", replaced(7, "-1")},
      {"displayDelay 5.01", replaced(9, "501")},
      {"playerCount 2", replaced(10, "2")},
      {"playerCount 5", replaced(10, "5")},
      {"neverSitOut 1", replaced(11, "1")},
      {"seriesEnd 2002", replaced(13, "2002")},
      {"kontraOption 2", replaced(17, "2")},
      {"ruleBits 8", replaced(20, "8")},
      {"sizeBits 10", replaced(22, "10")},
      {"textureIndex 63", replaced(24, "63")},
      {"a non-number", replaced(12, "x1")},
      {"a field too large for its kind", replaced(6, "99999999999999999999")},
      {"only two names", "2 1 0 3 0 16 0 8552960 125 4 0 1 96 2 0 0 0 1 1 1 0 0 6 61 Joe,Bob"},
      {"truncated", "2 1 0 3 0 16 0 855"},
      {"empty", ""},
      {"binary garbage", std::string("\x01\xff\0\x7f PK\x03\x04 \xc3\x28", 12)},
  };
  for (const auto& [name, content] : cases) {
    TempDir dir;
    const std::string path = dir.file("scores.skt");
    writeFile(path, content + "\r\n");
    Settings s;
    // The good line holds 6 for this field, so 2 afterwards means that it was not reached and 6
    // that it was read.
    s.handOrder = 2;
    const SettingsRead result = readSettings(path, s);
    ASSERT_TRUE(result.wasReset) << name;
    ASSERT_EQ(result.notices.size(), 1u) << name;
    EXPECT_EQ(result.notices[0].title, "Skat from Brindle rules");
    EXPECT_EQ(result.notices[0].icon, NoticeIcon::Warning);
    EXPECT_NE(result.notices[0].text.find("fatal corruption"), std::string::npos);
    Settings defaults;
    // The hand order is taken over from the result, so the comparison demands defaults in all the
    // other fields. Its own value is checked at the end of the loop.
    defaults.handOrder = s.handOrder;
    EXPECT_EQ(formatSettingsLine(s), formatSettingsLine(defaults)) << name;
    EXPECT_EQ(readFile(path), formatSettingsLine(defaults) + "\r\n") << name;
    // A number out of range does not stop the reading, so field 23 is still reached. Text that is
    // no number, or too large for its type, stops it at once, as does a line that ends early. With
    // only two names all the numbers have been read.
    const bool handOrderWasRead =
        std::string(name) != "truncated" && std::string(name) != "empty" && std::string(name) != "binary garbage" &&
        std::string(name) != "a field too large for its kind" && std::string(name) != "a non-number";
    EXPECT_EQ(s.handOrder, handOrderWasRead ? 6 : 2) << name;
  }
}

TEST(SettingsFile, MissingOrUnreadableFileIsReset) {
  TempDir dir;
  Settings s;
  EXPECT_TRUE(readSettings(dir.file("scores.skt"), s).wasReset);
  // The reset leaves a complete file behind, so the next start finds valid settings.
  EXPECT_EQ(readFile(dir.file("scores.skt")), kDefaultsLine + "\r\n");

  std::filesystem::create_directory(dir.file("folder.skt"));  // cannot be read as a file, nor replaced
  const SettingsRead result = readSettings(dir.file("folder.skt"), s);
  EXPECT_TRUE(result.wasReset);
  // One message that says why no new file was made, and none that says one was.
  ASSERT_EQ(result.notices.size(), 1u);
  EXPECT_EQ(result.notices[0].title, "Skat from Brindle rules");
  EXPECT_NE(result.notices[0].text.find("could not write a new one: error 21 (Is a directory)."), std::string::npos)
      << result.notices[0].text;
  EXPECT_EQ(result.notices[0].text.find("I have created a new one"), std::string::npos);
}

TEST(SettingsFile, ADamagedFileOnAFullDiskIsReportedOnceAndKept) {
  TempDir dir;
  const std::string path = dir.file("scores.skt");
  writeFile(path, "damaged\r\n");
  // The notices come back from the child as one string with a bar after each, so counting the bars
  // counts the notices.
  const std::string answer = test::inChildWithFullDisk([&] {
    Settings s;
    const SettingsRead result = readSettings(path, s);
    std::string texts;
    for (const Notice& notice : result.notices) texts += notice.text + "|";
    return texts;
  });
  EXPECT_NE(answer.find("is missing or damaged, and I could not write a new one: there is no space left on the disk."),
            std::string::npos)
      << answer;
  EXPECT_EQ(std::count(answer.begin(), answer.end(), '|'), 1) << answer;
  // The failed write must not cut off or empty the file that was there.
  EXPECT_EQ(readFile(path), "damaged\r\n");
}

TEST(SettingsFile, ReadOnlyFileIsMadeWritableAndWritten) {
  TempDir dir;
  const std::string path = dir.file("scores.skt");
  writeFile(path, kDefaultsLine + "\r\n");
  ::chmod(path.c_str(), 0444);
  Settings s;
  s.cardSpeed = 3;
  // The file is read-only at this point, and the save is still expected to succeed and to leave
  // the owner's write permission set.
  EXPECT_FALSE(saveFile(path, s, false));
  EXPECT_EQ(readFile(path), formatSettingsLine(s) + "\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_NE(info.st_mode & S_IWUSR, 0u);
}

TEST(SettingsFile, UnwritableFolderReportsAndKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.file("scores.skt");
  writeFile(path, kDefaultsLine + "\r\n");
  Settings changed;
  changed.cardSpeed = 3;
  struct Case {
    int language;
    const char* text;
  };
  const Case cases[] = {
      {0, "I cannot save the preferences in  "},
      {1, "Ich kann die Einstellungen nicht in  "},
  };
  for (const Case& c : cases) {
    changed.language = c.language;
    const std::string answer = test::inChildWithFullDisk([&] {
      // Anything but an information notice becomes "no notice", which then fails the comparison of
      // the text.
      const auto notice = saveFile(path, changed, false);
      return notice && notice->icon == NoticeIcon::Information ? notice->title + "|" + notice->text : "no notice";
    });
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // answer begins with the title, the text in the chosen language and the path.
    EXPECT_EQ(answer.rfind(std::string("but you can keep playing...|") + c.text + path, 0), 0u) << answer;
    EXPECT_EQ(answer.find("corruption"), std::string::npos) << answer;
    EXPECT_EQ(readFile(path), kDefaultsLine + "\r\n");
  }

  // Any other failure keeps the message with its number and step.
  const auto notice = saveFile(dir.file("missing-folder/scores.skt"), Settings{}, false);
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->icon, NoticeIcon::Information);
  EXPECT_EQ(notice->text.rfind("error number ", 0), 0u);
}

TEST(SettingsFile, AppendAddsALine) {
  TempDir dir;
  const std::string path = dir.file("skat.err");
  writeFile(path, "error 0 at line 0\r\n");
  // With true as the last argument the line goes after what the file holds; with false, as in the
  // other tests, it replaces it.
  EXPECT_FALSE(saveFile(path, Settings{}, true));
  EXPECT_EQ(readFile(path), "error 0 at line 0\r\n" + kDefaultsLine + "\r\n");
}

TEST(SettingsFile, DisplayDelayIsStoredInHundredths) {
  // Each delay is a whole number of hundredths, such as 4.75 stored as 475, so it comes back
  // without a rounding loss. 0 and 5 are the ends of the accepted range.
  for (double delay : {0.0, 0.25, 1.25, 4.75, 5.0}) {
    Settings s;
    s.displayDelay = delay;
    Settings read;
    ASSERT_TRUE(parseSettingsLine(formatSettingsLine(s), read));
    EXPECT_DOUBLE_EQ(read.displayDelay, delay);
  }
}

TEST(SettingsFile, EmptyNamesBecomeSeatNumbers) {
  Settings s;
  ASSERT_TRUE(parseSettingsLine("0 0 0 0 0 16 0 8552960 125 4 0 1 96 2 0 0 0 1 1 1 0 0 0 61 Joe,  ,Sam", s));
  EXPECT_EQ(s.playerNames[1], "Joe");
  // A name of blanks alone is empty after trimming and becomes the number of its seat, here 2,
  // while its neighbours keep their places.
  EXPECT_EQ(s.playerNames[2], "2");
  EXPECT_EQ(s.playerNames[3], "Sam");
  // Control characters go, and the blanks they hid are trimmed, so the name
  // writes back the same.
  ASSERT_TRUE(parseSettingsLine("0 0 0 0 0 16 0 8552960 125 4 0 1 96 2 0 0 0 1 1 1 0 0 0 61 Joe,Bob,0 2 \n", s));
  EXPECT_EQ(s.playerNames[3], "0 2");
}

}  // namespace
}  // namespace skat
