/*
 * Checks where the game keeps its data, by running the lookup against real temporary folders and
 * reading back what it left on disk. The fixture builds a program folder with seed files and an
 * empty data home; each fixture test then damages one of them and looks at the folder chosen.
 * locateDataFolder yields just the path, while chooseDataFolder also reports the step that failed.
 * The last test stands apart from the fixture and works on the process environment.
 */
#include "storage/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace skat {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// The two settings lines differ in numbers and names, so a test can tell a freshly copied seed
// from a file the user already had.
const std::string kSeed = "0 0 0 0 0 16 0 8552960 125 4 0 1 96 2 0 0 0 1 1 1 0 0 0 61 Joe,Bob,Sam\r\n";
const std::string kUsers = "5 0 2 0 0 12 0 8552960 100 3 0 2 40 2 1 0 1 1 1 5 0 0 0 12 Ann,Bea,Cid\r\n";

class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(program.folder() + "saved games");
    // The nested folder has to exist before the sample hand can be written into it, hence the
    // order here.
    writeFile(program.file("scores.skt"), kSeed);
    writeFile(program.folder() + "saved games/my game", "sample hand");
  }
  // The result is compared as a string, so the trailing slash is part of what is expected.
  std::string expectedFolder() const { return home.folder() + "Brindle Software/skat/"; }
  TempDir program;
  TempDir home;
};

TEST_F(DataFolder, FirstStartCreatesTheFoldersAndCopiesTheSeeds) {
  EXPECT_EQ(locateDataFolder(program.folder(), home.folder()), expectedFolder());
  EXPECT_EQ(readFile(expectedFolder() + "scores.skt"), kSeed);
  EXPECT_EQ(readFile(expectedFolder() + "saved games/my game"), "sample hand");
}

TEST_F(DataFolder, ExistingFolderIsUsedAsItIs) {
  locateDataFolder(program.folder(), home.folder());
  writeFile(expectedFolder() + "scores.skt", kUsers);
  EXPECT_EQ(locateDataFolder(program.folder(), home.folder()), expectedFolder());
  EXPECT_EQ(readFile(expectedFolder() + "scores.skt"), kUsers);
}

// Each half removes one item and changes the other, which shows that the two are restored
// independently: first the folder is lost and the scores survive, then the scores are lost and the
// user's hand survives.
TEST_F(DataFolder, MissingSavedGamesFolderIsMadeAgainWithoutTouchingTheUsersFiles) {
  locateDataFolder(program.folder(), home.folder());
  writeFile(expectedFolder() + "scores.skt", kUsers);
  std::filesystem::remove_all(expectedFolder() + "saved games");
  EXPECT_EQ(locateDataFolder(program.folder(), home.folder()), expectedFolder());
  EXPECT_TRUE(fileExists(expectedFolder() + "saved games"));
  EXPECT_EQ(readFile(expectedFolder() + "scores.skt"), kUsers);
  EXPECT_EQ(readFile(expectedFolder() + "saved games/my game"), "sample hand");
  writeFile(expectedFolder() + "saved games/my game", "the user's own hand");
  std::filesystem::remove(expectedFolder() + "scores.skt");
  locateDataFolder(program.folder(), home.folder());
  EXPECT_EQ(readFile(expectedFolder() + "saved games/my game"), "the user's own hand");
  EXPECT_EQ(readFile(expectedFolder() + "scores.skt"), kSeed);
}

// An empty data home and a bare "/" both count as no data home, and the problem is reported as
// NoDataHome.
TEST_F(DataFolder, ShortDataHomeUsesTheProgramFolder) {
  EXPECT_EQ(locateDataFolder(program.folder(), ""), program.folder());
  EXPECT_EQ(locateDataFolder(program.folder(), "/"), program.folder());
  EXPECT_EQ(chooseDataFolder(program.folder(), "").problem->step, DataFolderProblem::Step::NoDataHome);
}

TEST_F(DataFolder, MissingSeedFallsBackToTheProgramFolder) {
  std::filesystem::remove(program.file("scores.skt"));
  EXPECT_EQ(locateDataFolder(program.folder(), home.folder()), program.folder());
}

TEST_F(DataFolder, UnusableDataHomeFallsBackToTheProgramFolder) {
  // A plain file under the parent folder's name makes creating the folder fail whatever the
  // permissions are.
  writeFile(home.file("Brindle Software"), "a file where the folder should be");
  EXPECT_EQ(locateDataFolder(program.folder(), home.folder()), program.folder());
  const DataFolderChoice choice = chooseDataFolder(program.folder(), home.folder());
  ASSERT_TRUE(choice.problem);
  EXPECT_EQ(choice.problem->step, DataFolderProblem::Step::MakeFolder);
  EXPECT_EQ(choice.problem->folder, expectedFolder());
}

TEST_F(DataFolder, AFailedSeedCopyLeavesNoSettingsFileBehindAndSaysWhy) {
  // The copy cannot be put in place: a folder of that name is in the way
  // (as a full disk would stop it).
  std::filesystem::create_directories(expectedFolder() + "scores.skt/in the way");
  const DataFolderChoice choice = chooseDataFolder(program.folder(), home.folder());
  EXPECT_EQ(choice.folder, program.folder());
  ASSERT_TRUE(choice.problem);
  EXPECT_EQ(choice.problem->step, DataFolderProblem::Step::CopySettings);
  EXPECT_NE(choice.problem->number, 0);
  EXPECT_EQ(choice.problem->folder, expectedFolder());
  // The iterator does not descend, so the entry nested inside the blocking folder is not counted.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(expectedFolder())) ++entries;
  EXPECT_EQ(entries, 2);  // "saved games" and the folder in the way: no temporary copy
}

// A settings file of zero length counts as missing, unlike the non-empty one that
// ExistingFolderIsUsedAsItIs expects to be kept.
TEST_F(DataFolder, AnEmptySettingsFileFromAnEarlierFailedCopyIsSeededAgain) {
  locateDataFolder(program.folder(), home.folder());
  writeFile(expectedFolder() + "scores.skt", "");
  const DataFolderChoice choice = chooseDataFolder(program.folder(), home.folder());
  EXPECT_EQ(choice.folder, expectedFolder());
  EXPECT_FALSE(choice.problem);
  EXPECT_EQ(readFile(expectedFolder() + "scores.skt"), kSeed);
}

TEST(DataHome, FollowsXdgDataHomeAndHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // The values are copied before the first setenv, because changing the environment may invalidate
  // the pointers from getenv. Afterwards the pointers serve just to tell unset from empty.
  const std::string xdg = savedXdg ? savedXdg : "";
  const std::string home = savedHome ? savedHome : "";
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(userDataHome(), "/data/home");
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(userDataHome(), "/home/player/.local/share");
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  EXPECT_EQ(userDataHome(), "");
  // A variable that was unset at the start stays unset instead of coming back as an empty string.
  if (savedXdg) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  if (savedHome) ::setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace skat
