// Finding the program folder from the executable's place: beside it in the
// build, in ../share/skat when installed, from any working folder.
#include "app/program_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class ProgramFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("skat-program-folder-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "1,a,b\n";
  }
  static std::string folder(const fs::path& path) { return path.lexically_normal().string() + "/"; }

  fs::path root_;
};

TEST_F(ProgramFolderTest, BuildInstalledAndMissingLayouts) {
  // Build layout: the data beside the executable wins even when a share
  // folder exists too.
  touch(root_ / "build/bin/33.crd");
  touch(root_ / "build/share/skat/33.crd");
  EXPECT_EQ(skat::app::programFolderFor((root_ / "build/bin/skat").string()), folder(root_ / "build/bin"));

  // Installed layout: <prefix>/bin/skat with the data in <prefix>/share/skat.
  touch(root_ / "usr/share/skat/33.crd");
  fs::create_directories(root_ / "usr/bin");
  EXPECT_EQ(skat::app::programFolderFor((root_ / "usr/bin/skat").string()), folder(root_ / "usr/share/skat"));

  // No data anywhere: the executable's folder, so the start-up can name the
  // missing text table.
  fs::create_directories(root_ / "empty/bin");
  EXPECT_EQ(skat::app::programFolderFor((root_ / "empty/bin/skat").string()), folder(root_ / "empty/bin"));
}

TEST_F(ProgramFolderTest, SymlinkedLauncherAndRelativePathFindTheRealFolder) {
  touch(root_ / "opt/share/skat/33.crd");
  touch(root_ / "opt/share/skat/skat");
  fs::create_directories(root_ / "opt/bin");
  fs::create_symlink("../share/skat/skat", root_ / "opt/bin/skat");
  EXPECT_EQ(skat::app::programFolderFor((root_ / "opt/bin/skat").string()), folder(root_ / "opt/share/skat"));

  // A relative path is taken from the working folder.
  const fs::path before = fs::current_path();
  fs::current_path(root_ / "opt");
  const std::string found = skat::app::programFolderFor("bin/skat");
  fs::current_path(before);
  EXPECT_EQ(found, folder(root_ / "opt/share/skat"));
}

TEST(FindProgramFolderTest, TheTestProgramFindsTheBuildsProgramFolderFromAnyWorkingFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(fs::temp_directory_path());
  const std::string found = skat::app::findProgramFolder("windows_tests");
  fs::current_path(before);
  EXPECT_TRUE(fs::exists(fs::path(found) / "33.crd")) << found;
  EXPECT_EQ(fs::path(found).lexically_normal(), fs::path(SKAT_PROGRAM_FOLDER).lexically_normal());
}

}  // namespace
