/*
 * Checks how the text of an outline becomes a list of points, where reading stops and which texts
 * yield no list.
 */
#include "storage/scroll_outline.h"

#include <gtest/gtest.h>

namespace skat {
namespace {

TEST(ScrollOutline, PairsSeparatedByCommasBlanksAndLineEnds) {
  const auto points = parseScrollOutline("14,35\r\n10 38\n6,\t37, 2,33");
  ASSERT_TRUE(points);
  EXPECT_EQ(*points, (std::vector<OutlinePoint>{{14, 35}, {10, 38}, {6, 37}, {2, 33}}));
}

TEST(ScrollOutline, StopsAfterZeroZeroOrAt151Points) {
  const auto stopped = parseScrollOutline("1,1 2,2 3,3 0,0 9,9");
  ASSERT_TRUE(stopped);
  // The pair 0,0 is itself kept as the last point; 9,9 is dropped.
  EXPECT_EQ(stopped->size(), 4u);
  EXPECT_EQ(stopped->back(), (OutlinePoint{0, 0}));
  std::string many;
  for (int i = 1; i <= 200; ++i) many += std::to_string(i) + "," + std::to_string(i) + "\n";
  EXPECT_EQ(parseScrollOutline(many)->size(), kMaxOutlinePoints);
}

TEST(ScrollOutline, DamagedTextIsRefused) {
  // Two good pairs are too few, and one bad number refuses the whole text even after three good
  // pairs.
  for (const char* bad : {"", "1,2 3,4", "1,2 3,x 5,6 7,8", "1,2 3,4 5,6 7e8", "99999999999,1 2,3 4,5"})
    EXPECT_FALSE(parseScrollOutline(bad)) << bad;
  EXPECT_FALSE(readScrollOutline("/nonexistent/7.crd"));
}

TEST(ScrollOutline, TheInstalledOutlineReads) {
  const auto points = readScrollOutline(SKAT_PROGRAM_FOLDER "7.crd");
  // A missing file skips this test and does not fail it.
  if (!points) GTEST_SKIP() << "no generated pictures in this build";
  EXPECT_GE(points->size(), 3u);
  EXPECT_LE(points->size(), kMaxOutlinePoints);
}

}  // namespace
}  // namespace skat
