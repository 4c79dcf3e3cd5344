/*
 * Round trips through a real file in a temporary folder check that seat strengths survive writing
 * and reading, while single lines go straight to the parser. Reading yields usable strengths even
 * when the file is absent or damaged; only damage also sets a problem text. Strengths are indexed
 * by seat number, from 1.
 */
#include "storage/strength_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace skat {
namespace {

TEST(StrengthFile, MissingFileMeansStandardWithoutComplaint) {
  test::TempDir dir;
  const StrengthRead read = readStrengthFile(dir.file(kStrengthFile));
  EXPECT_FALSE(read.problem);
  for (int seat = 1; seat <= kSeats; ++seat)
    EXPECT_EQ(read.strengths[static_cast<std::size_t>(seat)], Strength::Standard);
}

TEST(StrengthFile, WrittenAndReadBack) {
  test::TempDir dir;
  // Seats left value-initialised must come back as Standard, so only seat 2 differs.
  SeatStrengths strengths{};
  strengths[2] = Strength::Expert;
  ASSERT_TRUE(writeStrengthFile(dir.file(kStrengthFile), strengths));
  const StrengthRead read = readStrengthFile(dir.file(kStrengthFile));
  EXPECT_FALSE(read.problem);
  EXPECT_EQ(read.strengths[1], Strength::Standard);
  EXPECT_EQ(read.strengths[2], Strength::Expert);
  EXPECT_EQ(read.strengths[3], Strength::Standard);
}

TEST(StrengthFile, LinesReadAndRefused) {
  struct Case {
    const char* line;
    bool ok;
    Strength seat3;
  };
  // A lone word also sets seat 3, whereas with three words the third does; two or four words are
  // refused, as is a capital letter.
  const Case cases[] = {
      {"expert", true, Strength::Expert},
      {"standard standard expert", true, Strength::Expert},
      {"  expert   standard standard  ", true, Strength::Standard},
      {"", false, Strength::Standard},
      {"expert standard", false, Strength::Standard},
      {"expert standard standard expert", false, Strength::Standard},
      {"Expert", false, Strength::Standard},
      {"expert\x01 standard standard", false, Strength::Standard},
  };
  // For refused lines seat3 is just a filler, since nothing is compared without a parsed value.
  for (const Case& c : cases) {
    const auto parsed = parseStrengthLine(c.line);
    EXPECT_EQ(parsed.has_value(), c.ok) << c.line;
    if (parsed) {
      EXPECT_EQ((*parsed)[3], c.seat3) << c.line;
    }
  }
}

TEST(StrengthFile, DamagedFileIsReportedAndPlaysStandard) {
  test::TempDir dir;
  const std::string path = dir.file(kStrengthFile);
  // The temporary stream closes at the end of this statement, so all 5000 bytes are written before
  // the read.
  std::ofstream(path, std::ios::binary) << std::string(5000, 'x');
  const StrengthRead read = readStrengthFile(path);
  ASSERT_TRUE(read.problem);
  EXPECT_NE(read.problem->find("damaged"), std::string::npos);
  EXPECT_EQ(read.strengths[1], Strength::Standard);
}

TEST(StrengthFile, UnwritableFolderFailsCleanly) {
  EXPECT_FALSE(writeStrengthFile("/nonexistent-folder/for/strength.txt", SeatStrengths{}));
}

}  // namespace
}  // namespace skat
