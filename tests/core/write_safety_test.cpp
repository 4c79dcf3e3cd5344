// Every writer of the player's files, made to fail half-way through a write:
// the old file keeps its bytes, no temporary file is left behind, and the
// writer says that it failed. The failing write runs in a child process that
// may write only a few bytes to any file (as on a full disk); a folder
// without write permission would not do, because root may write anyway.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/error_trap.h"
#include "driver/hand_saving.h"
#include "storage/error_log.h"
#include "storage/hand_record.h"
#include "storage/safe_write.h"
#include "storage/settings_file.h"
#include "storage/strength_file.h"
#include "storage/write_reason.h"
#include "support/driver_harness.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

namespace skat {
namespace {

using test::inChildWithFullDisk;
using test::readFile;
using test::TempDir;
using test::writeFile;

// Names beginning with a dot are listed too, so a leftover temporary file shows up here. The
// iterator promises no order, so a caller expecting several names has to sort them.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// One row per way of writing a file. The tests below run each row twice, once short of disk space
// and once with room, so a new writer added to the table gets both checks.
struct Writer {
  const char* name;
  const char* file;  // the file it writes in the test's folder
  // Writes over the file; returns "failed: ..." when the writer said that it
  // failed, anything else when it claimed success.
  std::function<std::string(const std::string& folder)> write;
};

// The tests look for the prefix "failed: " and for the exact words "claimed success", so these
// strings and the checks have to change together.
std::string said(bool failed, const std::string& what = "") { return failed ? "failed: " + what : "claimed success"; }

// Only a notice with the expected title counts as a failure. No notice, or one with another title,
// is taken as a claim of success.
std::string said(const std::optional<Notice>& notice, const char* failureTitle) {
  return said(notice && notice->title == failureTitle, notice ? notice->text : "");
}

const std::vector<Writer>& writers() {
  static const std::vector<Writer> table = {
      {"one file written safely", "file",
       [](const std::string& folder) {
         // The optional holds a value only when the write failed, the reverse of the writers below
         // that return true for success.
         return said(writeFileSafely(folder + "file", std::string(100, 'n')).has_value());
       }},
      {"one file appended safely", "file",
       [](const std::string& folder) {
         // The limit of 1000 is well above the old line plus 100 new bytes, so nothing is cut from
         // the front and this row tests plain appending.
         return said(appendFileSafely(folder + "file", std::string(100, 'n'), 1000).has_value());
       }},
      {"a saved hand", "friday",
       [](const std::string& folder) {
         return said(saveHandToNamedFile(GameState{}, folder, "friday"), "them's the breaks");
       }},
      {"the temporary hand of a restart", "zzzkvttempgame",
       [](const std::string& folder) {
         test::DriverHarness h;
         // The function adds "saved games/" to the data folder itself, and the folder passed in
         // already ends with it, so one step up gives the data folder that leads back to the same
         // place.
         h.driver.options.dataFolder = folder + "../";
         saveTemporaryHand(h.driver);
         // Success is judged from the file, not from an answer of the function: a complete save is
         // the record plus two bytes, and any other size counts as failed.
         return said(readFile(folder + kTemporaryHandName).size() != kHandRecordSize + 2);
       }},
      {"a hand record added to a file", "skat.err",
       [](const std::string& folder) {
         return said(!appendHandRecord(folder + "skat.err", encodeHandRecord(recordOfCurrentHand(GameState{}))));
       }},
      {"the settings", "scores.skt",
       [](const std::string& folder) {
         // The last argument chooses between replacing the file (false) and adding a line to it
         // (true, in the next row).
         return said(saveFile(folder + "scores.skt", Settings{}, false), "but you can keep playing...");
       }},
      {"the settings line added to a file", "scores.skt",
       [](const std::string& folder) {
         return said(saveFile(folder + "scores.skt", Settings{}, true), "but you can keep playing...");
       }},
      {"the settings rewritten after a damaged read", "scores.skt",
       [](const std::string& folder) {
         Settings settings;
         settings.cardSpeed = 99;  // the test's old file is no settings line
         // Here the read causes the write: the old bytes do not parse as settings, so the settings
         // are reset and a new file is attempted. It counts as a failure only if the reset
         // happened and the single notice says that the new file could not be written. After a
         // good rewrite that phrase is absent and the row claims success.
         const SettingsRead read = readSettings(folder + "scores.skt", settings);
         return said(read.wasReset && read.notices.size() == 1 &&
                         read.notices[0].text.find("could not write a new one") != std::string::npos,
                     read.notices.empty() ? "" : read.notices[0].text);
       }},
      {"the computer players' strength", kStrengthFile,
       [](const std::string& folder) {
         SeatStrengths strengths{};
         strengths[1] = Strength::Expert;
         return said(!writeStrengthFile(folder + kStrengthFile, strengths));
       }},
      {"the error log", kErrorLogFile,
       [](const std::string& folder) {
         return said(writeErrorLog(GameState{}, folder + kErrorLogFile, 9, 104).has_value());
       }},
      {"the error log sent by the player", kErrorLogFile,
       [](const std::string& folder) {
         const Notice notice = sendErrorInfo(GameState{}, folder + kErrorLogFile, "someone@example.org");
         // A notice comes back in either case, so the icon is what separates failure from success.
         return said(notice.icon == NoticeIcon::Warning, notice.text);
       }},
  };
  return table;
}

TEST(WriteSafety, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  for (const Writer& writer : writers()) {
    TempDir dir;
    // The temporary hand lives in "saved games" below the data folder.
    const std::string folder = dir.folder() + "saved games/";
    std::filesystem::create_directory(folder);
    const std::string old = "the old bytes, longer than the few a write may put down\r\n";
    writeFile(folder + writer.file, old);

    // Only the returned string comes back from the child's memory, but its changes to the folder
    // stay on the disk. The parent can therefore inspect the bytes and the names afterwards, free
    // of the child's limit.
    const std::string answer = inChildWithFullDisk([&] { return writer.write(folder); });

    // A result of 0 from rfind with start position 0 means that the answer begins with the prefix.
    EXPECT_EQ(answer.rfind("failed: ", 0), 0u) << writer.name << ": " << answer;
    EXPECT_EQ(readFile(folder + writer.file), old) << writer.name;
    // Comparing the whole listing also catches a temporary file under a name nobody foresaw.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{writer.file}) << writer.name;
  }
}

// Without this counterpart the test above would also pass for a writer that fails every time or
// never touches its file. Here each row must claim success, really change the bytes and still
// leave just the one file.
TEST(WriteSafety, TheSameWritersSucceedWithRoomOnTheDisk) {
  for (const Writer& writer : writers()) {
    TempDir dir;
    const std::string folder = dir.folder() + "saved games/";
    std::filesystem::create_directory(folder);
    writeFile(folder + writer.file, "old\r\n");
    EXPECT_EQ(writer.write(folder), "claimed success") << writer.name;
    EXPECT_NE(readFile(folder + writer.file), "old\r\n") << writer.name;
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{writer.file}) << writer.name;
  }
}

TEST(WriteSafety, AppendingKeepsOnlyTheEndOfALongFile) {
  TempDir dir;
  const std::string path = dir.file("log");
  writeFile(path, "0123456789");
  // The limit applies to the old content that is kept, not to the total: the last 4 of the ten
  // digits stay, "6789", and "ab" follows, which makes 6 bytes.
  ASSERT_FALSE(appendFileSafely(path, "ab", 4));
  EXPECT_EQ(readFile(path), "6789ab");
  // A missing file counts as empty, and the new text is not cut although its 5 characters exceed
  // the limit of 4.
  ASSERT_FALSE(appendFileSafely(dir.file("new"), "first", 4));
  EXPECT_EQ(readFile(dir.file("new")), "first");
}

TEST(WriteSafety, TemporaryFilesLeftByAKilledWriteGoOnceTheyAreOld) {
  TempDir dir;
  // A temporary name is a dot, the target's name, another dot and six characters. Of the three
  // files made here only this one may go, being both old and meant for "friday". The fresh one may
  // belong to a write still running, and the third belongs to another target.
  writeFile(dir.file(".friday.Ab3xYz"), "left by a kill two hours ago");
  std::filesystem::last_write_time(dir.file(".friday.Ab3xYz"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  writeFile(dir.file(".friday.Qr7sTu"), "another copy writing now");
  writeFile(dir.file(".monday.Ab3xYz"), "another file's");
  std::filesystem::last_write_time(dir.file(".monday.Ab3xYz"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  ASSERT_FALSE(writeFileSafely(dir.file("friday"), "hand"));
  std::vector<std::string> names = namesIn(dir.folder());
  // The expected list relies on this sort, in which a dot comes before any letter.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".friday.Qr7sTu", ".monday.Ab3xYz", "friday"}));
}

TEST(WriteSafety, ALinkedFileIsWrittenWhereTheLinkPoints) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("elsewhere"));
  writeFile(dir.file("elsewhere/scores.skt"), "old\r\n");
  // The relative target is resolved from the folder that holds the link, not from the working
  // folder.
  std::filesystem::create_symlink("elsewhere/scores.skt", dir.file("scores.skt"));
  ASSERT_FALSE(writeFileSafely(dir.file("scores.skt"), "new\r\n"));
  // Renaming a finished temporary file onto the link's own path would replace the link with a
  // plain file and leave the real one old, so both the link and its target are checked.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("scores.skt")));
  EXPECT_EQ(readFile(dir.file("elsewhere/scores.skt")), "new\r\n");
}

TEST(WriteSafety, ReasonsNameAFullDiskAndAFolderThatMayNotBeWritten) {
  struct Case {
    int number;
    int language;
    const char* reason;
  };
  // Language 0 gives English and 1 German. EFBIG, raised when a file outgrows the size allowed,
  // shares the wording of a full disk. An error without a wording of its own falls back to its
  // number and the system's text, as EISDIR does, which is 21 on Linux.
  const Case cases[] = {
      {ENOSPC, 0, "there is no space left on the disk"},
      {EFBIG, 0, "there is no space left on the disk"},
      {EROFS, 0, "the folder or the file may not be written"},
      {EACCES, 0, "the folder or the file may not be written"},
      {ENOSPC, 1, "auf dem Datenträger ist kein Platz mehr frei"},
      {EISDIR, 0, "error 21 (Is a directory)"},
  };
  for (const Case& c : cases) EXPECT_EQ(writeFailureReason({c.number, 2}, c.language), c.reason) << c.number;
}

// The settings file is read twice at the start; a damaged one that cannot
// be written anew is found damaged both times but told only once.
TEST(WriteSafety, AnUnwritableSettingsFileIsToldOnceAtTheStart) {
  test::DriverHarness h;
  TempDir dir;
  h.driver.options.programFolder = SKAT_PROGRAM_FOLDER;
  h.driver.options.settingsPath = dir.file("scores.skt");
  std::filesystem::create_directory(h.driver.options.settingsPath);  // neither read nor replaced
  h.table.onKeepPlaying = [] { return false; };
  std::vector<std::string> shown;
  // Every box is recorded whatever its title, so a second telling would raise the count above one.
  h.table.onMessageBox = [&](const std::string& title, const std::string& text, GameDialogs::Buttons) {
    shown.push_back(title + ": " + text);
    return GameDialogs::Answer::Ok;
  };
  EXPECT_EQ(runGame(h.driver), 0);
  // This has to stop the test on a mismatch, because the next line reads shown[0].
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("could not write a new one"), std::string::npos) << shown[0];
}

// One situation in which a fatal error strikes. An empty "told" means that the message must end
// right after "of main module.", with nothing said about a log.
struct FatalErrorCase {
  const char* name;
  bool dataFolder;
  bool fullDisk;
  const char* told;     // in the message after "of main module."
  const char* notTold;  // never in the message
  bool logWritten;
};

TEST(WriteSafety, TheErrorTrapSaysWhetherTheLogWasWritten) {
  const FatalErrorCase cases[] = {
      {"the log written", true, false, "An error log file has been created.", "could not", true},
      {"a full disk", true, true, "could not be written:  there is no space left on the disk.", "has been created",
       false},
      {"no data folder (simulator, autoplay)", false, false, "", "skat.err", false},
  };
  for (const FatalErrorCase& c : cases) {
    TempDir dir;
    const std::string folder = c.dataFolder ? dir.folder() : "";
    // The lambda runs either in the child or in this process, so it builds its own harness and
    // hands back its finding only as the returned string.
    auto play = [&] {
      test::DriverHarness h;
      h.driver.options.programFolder = SKAT_PROGRAM_FOLDER;
      h.driver.options.dataFolder = folder;
      // The exception leaves the hook in the middle of a deal and must reach the trap around
      // runGame, which reports it as error 9 with the exception's own text.
      h.table.onHumanTurn = [](HumanTurn) { throw std::out_of_range("slot 11"); };
      std::string shown;
      h.table.onMessageBox = [&](const std::string& title, const std::string& text, GameDialogs::Buttons) {
        // Other boxes may appear on the way; they are answered but not kept, so the result stays
        // empty if the trap never speaks.
        if (title == "Nobody's Perfect") shown = text;
        return GameDialogs::Answer::Ok;
      };
      runGame(h.driver);
      return shown;
    };
    // Without a data folder a log would land in the working folder.
    const auto workingFolder = std::filesystem::current_path();
    // Working inside the temporary folder makes a log written to a bare file name visible in the
    // listing below.
    std::filesystem::current_path(dir.folder());
    const std::string shown = c.fullDisk ? inChildWithFullDisk(play) : play();
    std::filesystem::current_path(workingFolder);

    const std::string head = "error 9 (Subscript out of range: slot 11) at line ";
    // The text is compared only up to the line number, which changes whenever the reported code
    // moves.
    EXPECT_EQ(shown.rfind(head, 0), 0u) << c.name << ": " << shown;
    // Searching for an empty string succeeds in any text, so the case without a log needs the
    // check of the ending instead. "of main module." is 15 characters long.
    if (*c.told) {
      EXPECT_NE(shown.find(c.told), std::string::npos) << c.name << ": " << shown;
    } else {
      EXPECT_EQ(shown.substr(shown.size() - 15), "of main module.") << c.name << ": " << shown;
    }
    EXPECT_EQ(shown.find(c.notTold), std::string::npos) << c.name << ": " << shown;
    EXPECT_EQ(std::filesystem::exists(dir.file("skat.err")), c.logWritten) << c.name;
    EXPECT_EQ(namesIn(dir.folder()), c.logWritten ? std::vector<std::string>{"skat.err"} : std::vector<std::string>{})
        << c.name;
  }
}

// Autoplay and the simulator have no data folder: whatever a person asks for
// in their windows, nothing lands in the folder they were started from.
TEST(WriteSafety, WithoutADataFolderNothingIsWritten) {
  TempDir dir;
  // The folder exists beforehand, so a save could not fail merely because its directory is
  // missing, and any file written would be found in it.
  std::filesystem::create_directory(dir.file("saved games"));
  const auto workingFolder = std::filesystem::current_path();
  std::filesystem::current_path(dir.folder());
  test::DriverHarness h;
  saveTemporaryHand(h.driver);
  const auto saved = saveHandToNamedFile(h.state, "saved games/", "friday");
  const Notice sent = sendErrorInfo(h.state, kErrorLogFile, "someone@example.org");
  // The old working folder comes back before the first ASSERT, which may leave the test early and
  // would otherwise strand later tests in the temporary folder.
  std::filesystem::current_path(workingFolder);

  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->title, "them's the breaks");
  EXPECT_EQ(sent.icon, NoticeIcon::Warning);
  EXPECT_EQ(namesIn(dir.folder()), std::vector<std::string>{"saved games"});
  EXPECT_TRUE(namesIn(dir.file("saved games")).empty());
}

TEST(WriteSafety, SendErrorInfoSaysWhenTheLogCouldNotBeWritten) {
  TempDir dir;
  const std::string answer = inChildWithFullDisk([&] {
    const Notice notice = sendErrorInfo(GameState{}, dir.file(kErrorLogFile), "someone@example.org");
    // The child returns a single string, so title and text are joined with a bar and compared in
    // one go.
    return notice.title + "|" + notice.text;
  });
  EXPECT_EQ(answer, "Nobody's Perfect|The error log file  " + dir.file(kErrorLogFile) +
                        "  could not be written:  there is no space left on the disk.");
  // A file name without any folder is how a missing data folder reaches this function. The call
  // runs outside the child, so the refusal cannot come from a lack of space, and the text must
  // give the missing folder as the reason.
  const Notice noFolder = sendErrorInfo(GameState{}, kErrorLogFile, "someone@example.org");
  EXPECT_EQ(noFolder.text, "There is no data folder, so no error log file has been written.");
}

}  // namespace
}  // namespace skat
