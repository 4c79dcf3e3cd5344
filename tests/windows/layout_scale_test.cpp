/*
 * Turns screen sizes and command line words into layout values and compares them with fixed
 * results: the size class and its shift, the scale factors, rounding to pixels and the resolution
 * switch. The functions get plain numbers and texts, so no window is opened. Where a test walks
 * through many inputs, a failure names the one at fault.
 */
#include "ui/layout_scale.h"

#include <gtest/gtest.h>

namespace skat::ui {
namespace {

struct ClassCase {
  int w;
  int h;
  StandardSize size;
  int shiftPixels;
};

// A few missing pixels are forgiven: 1596x1191 still counts as 1600x1200, but 1592x1200, eight
// short in width, drops to 1280x1024.
TEST(LayoutScale, ScreensFallIntoTheirSizeClass) {
  const ClassCase cases[] = {
      {640, 480, StandardSize::S640x480, 0},     {800, 600, StandardSize::S800x600, 0},
      {1024, 768, StandardSize::S1024x768, 0},   {1280, 1024, StandardSize::S1280x1024, 0},
      {1600, 1200, StandardSize::S1600x1200, 0}, {1024, 600, StandardSize::S1024x768, 34},
      {1366, 768, StandardSize::S1280x1024, 32}, {1920, 1080, StandardSize::S1600x1200, 38},
      {768, 1024, StandardSize::S1024x768, 0},   {1592, 1200, StandardSize::S1280x1024, 0},
      {1596, 1191, StandardSize::S1600x1200, 0}, {1595, 1190, StandardSize::S1280x1024, 0},
      {790, 700, StandardSize::S640x480, 0},     {900, 700, StandardSize::S800x600, 0},
  };
  for (const ClassCase& c : cases) {
    const LayoutScale layout = layoutForScreen(c.w, c.h);
    EXPECT_EQ(layout.standardSize, c.size) << c.w << "x" << c.h;
    EXPECT_EQ(layout.layoutShift, c.shiftPixels * kTwipsPerPixel) << c.w << "x" << c.h;
  }
}

TEST(LayoutScale, ScaleFactors) {
  const LayoutScale vga = computeScale(650, 490);  // inside the 640 x 480 window: no scaling
  EXPECT_DOUBLE_EQ(vga.scaleX, 1.0);
  EXPECT_DOUBLE_EQ(vga.scaleY, 1.0);
  const LayoutScale hd = computeScale(1920, 1080);
  // 1920 / 640 and 1080 / 480; on this landscape screen the font takes the smaller factor.
  EXPECT_DOUBLE_EQ(hd.scaleX, 3.0);
  EXPECT_DOUBLE_EQ(hd.scaleY, 2.25);
  EXPECT_DOUBLE_EQ(hd.fontScale, 2.25);
  EXPECT_FALSE(hd.portraitScreen);
  const LayoutScale wide = computeScale(4000, 1000);  // scaleX is capped
  EXPECT_DOUBLE_EQ(wide.scaleX, 3.4);
  const LayoutScale portrait = computeScale(768, 1024);
  EXPECT_TRUE(portrait.portraitScreen);
  EXPECT_DOUBLE_EQ(portrait.fontScale, portrait.scaleX + (portrait.scaleY - portrait.scaleX) / 8);
}

// Rounds down to a multiple of the step, not to the nearest one.
TEST(LayoutScale, SnapToPixel) {
  EXPECT_EQ(snapToPixel(29, 15), 15);
  EXPECT_EQ(snapToPixel(30, 15), 30);
  EXPECT_EQ(snapToPixel(14, 15), 0);
}

TEST(LayoutScale, ResolutionSwitch) {
  EXPECT_EQ(parseResolutionSwitch("/RESOLUTION640x480", "").size->width, 640);
  EXPECT_EQ(parseResolutionSwitch("/resolution800X600", "").size->height, 600);
  EXPECT_EQ(parseResolutionSwitch("--resolution", "1920x1080").size->width, 1920);
  // An unrelated switch gives neither a size nor an error; a refused size differs from it by its
  // error text.
  EXPECT_FALSE(parseResolutionSwitch("--deals", "5").size);
  EXPECT_TRUE(parseResolutionSwitch("--deals", "5").error.empty());
  // 319 and 16385 lie one past the limits that 320x16384 meets below.
  for (const char* bad : {"319x480", "640x16385", "640x", "x480", "640*480", "99999999x480"}) {
    const ResolutionSwitch refused = parseResolutionSwitch("--resolution", bad);
    EXPECT_FALSE(refused.size) << bad;
    EXPECT_FALSE(refused.error.empty()) << bad;
  }
  EXPECT_TRUE(parseResolutionSwitch("--resolution", "320x16384").size);
}

}  // namespace
}  // namespace skat::ui
