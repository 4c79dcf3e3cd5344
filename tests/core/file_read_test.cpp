// Every reader of a file that a player or a user can name opens only a
// regular file and reads only as much as such a file may hold: a pipe
// (which would wait for a writer for ever), a device without end, a folder
// or a huge file never blocks the program or fills its memory.
#include "storage/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "driver/self_play.h"
#include "rules/text_table.h"
#include "sound/wave_file.h"
#include "storage/hand_record.h"
#include "storage/scroll_outline.h"
#include "storage/settings_file.h"
#include "storage/strength_file.h"
#include "support/temp_dir.h"

namespace skat {
namespace {

using test::TempDir;
using test::writeFile;

// A file of `size` bytes that starts with `start` and takes no room on the
// disk beyond it.
void writeHugeFile(const std::string& path, const std::string& start, off_t size) {
  writeFile(path, start);
  ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

struct Reader {
  const char* name;
  // True when the reader refused the file (or, for a huge file, read only
  // its start).
  std::function<bool(const std::string& path)> refuses;
};

const Reader kReaders[] = {
    {"the settings line", [](const std::string& path) { return !readSettingsLine(path); }},
    {"the settings of skat-sim and autoplay (--settings)",
     [](const std::string& path) {
       GameState state;
       return applySelfPlaySettings(path, 0, state).has_value();
     }},
    {"a saved hand (--hand, Load Hand)", [](const std::string& path) { return !readHandRecordFile(path); }},
    {"the strength file", [](const std::string& path) { return readStrengthFile(path).problem.has_value(); }},
    {"the scroll outline", [](const std::string& path) { return !readScrollOutline(path); }},
    {"a wave file", [](const std::string& path) { return !readWaveFile(path); }},
    {"the text table", [](const std::string& path) { return !loadTextTable(path).ok; }},
};

TEST(FileRead, APipeADeviceAndAFolderAreRefusedAtOnce) {
  TempDir dir;
  const std::string pipe = dir.file("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder"));
  for (const Reader& reader : kReaders)
    for (const std::string& path : {pipe, std::string("/dev/zero"), dir.file("folder")})
      EXPECT_TRUE(reader.refuses(path)) << reader.name << ": " << path;
}

TEST(FileRead, AHugeFileIsReadOnlyAsFarAsItsKindOfFileGoes) {
  TempDir dir;
  constexpr off_t kHuge = off_t{3} << 30;

  // A huge file is refused where the whole file must fit ...
  writeHugeFile(dir.file("hand"), std::string(kHandRecordSize, '\0'), kHuge);
  EXPECT_FALSE(readHandRecordFile(dir.file("hand")));
  writeHugeFile(dir.file("sound"), "RIFF", kHuge);
  EXPECT_FALSE(readWaveFile(dir.file("sound")));
  writeHugeFile(dir.file("texts"), "1,", kHuge);  // one endless line
  EXPECT_FALSE(loadTextTable(dir.file("texts")).ok);

  // ... and read from its start where a first line is all that counts.
  writeHugeFile(dir.file("strength"), "expert\n", kHuge);
  const StrengthRead strength = readStrengthFile(dir.file("strength"));
  EXPECT_FALSE(strength.problem);
  EXPECT_EQ(strength.strengths[2], Strength::Expert);
  const std::string settingsLine = formatSettingsLine(Settings{});
  writeHugeFile(dir.file("settings"), settingsLine + "\r\n", kHuge);
  EXPECT_EQ(readSettingsLine(dir.file("settings")), settingsLine);
  GameState state;
  EXPECT_FALSE(applySelfPlaySettings(dir.file("settings"), 3, state));
}

TEST(FileRead, TheStartOfAFileUpToTheLimit) {
  TempDir dir;
  writeFile(dir.file("short"), "abc");
  EXPECT_EQ(readFileStart(dir.file("short"), 10), "abc");
  EXPECT_EQ(readFileStart(dir.file("short"), 2), "ab");
  writeFile(dir.file("lines"), "first\r\nsecond\n");
  EXPECT_EQ(readFirstLine(dir.file("lines"), 100), "first");
  EXPECT_EQ(readFirstLine(dir.file("lines"), 3), "fir");
  EXPECT_FALSE(readFileStart(dir.file("missing"), 10));
}

}  // namespace
}  // namespace skat
