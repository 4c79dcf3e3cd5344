// The table's scale: every window is designed in twips for a 640 x 480
// screen at 15 twips per pixel and scaled to the real screen. This module
// works the scale factors and the screen's size class out of the screen's
// size in pixels; it is plain arithmetic, so layouts are tested without
// pixels.
#pragma once

#include <optional>
#include <string>

namespace skat::ui {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kDesignWidthPixels = 640;
inline constexpr int kDesignHeightPixels = 480;

// The five screen sizes with a card picture set of their own.
enum class StandardSize { S640x480, S800x600, S1024x768, S1280x1024, S1600x1200 };

// A place in design twips (a 640 x 480 screen at 15 twips per pixel): the
// one form of the windows' geometry tables.
struct DesignRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct PixelSize {
  int width = 0;
  int height = 0;
};
PixelSize standardPixels(StandardSize size);

// The layout values for one screen size.
struct LayoutScale {
  int screenWidth = 0;   // twips
  int screenHeight = 0;  // twips
  double scaleX = 1.0;   // design twips to screen twips
  double scaleY = 1.0;
  double fontScale = 1.0;  // font sizes and the score card panel
  int layoutShift = 0;     // twips: the lower table elements move up on wide screens
  bool portraitScreen = false;
  StandardSize standardSize = StandardSize::S640x480;

  int widthPixels() const { return screenWidth / kTwipsPerPixel; }
  int heightPixels() const { return screenHeight / kTwipsPerPixel; }
  // Design twips to screen pixels.
  int x(double designTwips) const { return toPixels(designTwips * scaleX); }
  int y(double designTwips) const { return toPixels(designTwips * scaleY); }
  // Screen twips to pixels, rounded to the nearest pixel.
  static int toPixels(double twips);
  // A font size in points scaled for this screen, as a pixel size (96 dots
  // per inch, so the desktop's DPI setting cannot change the layout).
  int fontPixels(double points, double factor) const;
  int fontPixels(double points) const { return fontPixels(points, fontScale); }
};

// The scale factors for a screen of the given size in pixels.
LayoutScale computeScale(int widthPixels, int heightPixels);
// Sets standardSize and layoutShift from the screen's size class.
void classifyScreen(LayoutScale& layout);
// Both of the above.
LayoutScale layoutForScreen(int widthPixels, int heightPixels);

// The largest multiple of step not above value.
int snapToPixel(int value, int step);

// The forced layout size of the command line: the word RESOLUTION (any letter
// case) followed by WIDTHxHEIGHT ("/RESOLUTION640x480"), or --resolution WxH.
// Sizes outside 320..16384 are refused with a message.
struct ResolutionSwitch {
  std::optional<PixelSize> size;
  std::string error;        // set when the switch was there but refused
  std::string refusedSize;  // then the size as written (or as read, when out of range)
  bool outOfRange = false;  // the size was read but is too small or too large
};
inline constexpr int kMinResolution = 320;
inline constexpr int kMaxResolution = 16384;
ResolutionSwitch parseResolutionSwitch(const std::string& word, const std::string& nextWord);

}  // namespace skat::ui
