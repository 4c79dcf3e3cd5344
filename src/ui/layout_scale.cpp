/*
 * Turns a screen size in pixels into scale factors, a size class and a layout shift, and reads a
 * forced size from the command line. layoutForScreen runs computeScale first, because
 * classifyScreen reads the pixel size back from the twips stored there. The size class is picked
 * by an ordered list of tests, apart from the scale factors. The command line parser touches no
 * layout; its caller gets a size, a refusal or an empty result.
 */
#include "ui/layout_scale.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace skat::ui {

PixelSize standardPixels(StandardSize size) {
  switch (size) {
    case StandardSize::S640x480: return {640, 480};
    case StandardSize::S800x600: return {800, 600};
    case StandardSize::S1024x768: return {1024, 768};
    case StandardSize::S1280x1024: return {1280, 1024};
    case StandardSize::S1600x1200: return {1600, 1200};
  }
  return {640, 480};
}

int LayoutScale::toPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// Example: 12 points at factor 1.6 give 12 * 1.6 * 20 / 15 = 25.6, so 26 pixels. The lower bound
// of 1 keeps tiny factors from yielding a zero size.
int LayoutScale::fontPixels(double points, double factor) const {
  // 1 point = 20 twips; at 15 twips per pixel that is 4/3 pixel.
  return std::max(1, static_cast<int>(std::lround(points * factor * 20.0 / kTwipsPerPixel)));
}

LayoutScale computeScale(int widthPixels, int heightPixels) {
  LayoutScale layout;
  layout.screenWidth = widthPixels * kTwipsPerPixel;
  layout.screenHeight = heightPixels * kTwipsPerPixel;
  const double w = widthPixels;
  const double h = heightPixels;
  // Screens within 19 pixels of the design size keep factor 1, so their layout is not resampled by
  // a few percent.
  if (w >= 621 && w <= 659 && h >= 461 && h <= 499) {
    layout.scaleX = 1.0;
    layout.scaleY = 1.0;
  } else {
    layout.scaleX = w / kDesignWidthPixels;
    layout.scaleY = h / kDesignHeightPixels;
  }
  // The cap takes effect above 2176 pixels of width. It must come before the font scale, which is
  // built from the capped value.
  layout.scaleX = std::min(layout.scaleX, 3.4);
  layout.fontScale = std::min(layout.scaleX, layout.scaleY);
  // For portrait and nearly square screens, fonts follow the width plus an eighth of the
  // difference: 768 x 1024 gives 1.2 + (2.133 - 1.2) / 8, about 1.32.
  if (layout.screenHeight * 1.1 > layout.screenWidth)
    layout.fontScale = layout.scaleX + (layout.scaleY - layout.scaleX) / 8;
  layout.portraitScreen = w < h;
  return layout;
}

namespace {

bool within(double value, double low, double high) { return value >= low && value <= high; }

struct SizeClass {
  StandardSize size;
  int shiftPixels;
};

// The first match wins, so the order matters: near-exact standard sizes, then wide screens with a
// shift, then portrait, then the largest class that fits. 1366 x 768 has ratio 1.78 and lands in
// the 1280 x 1024 class with a shift of 32 pixels, stored as 480 twips.
SizeClass classify(int w, int h) {
  // A zero height gives ratio 0, which fails every wide-screen test instead of dividing by zero.
  const double ratio = h > 0 ? static_cast<double>(w) / h : 0.0;
  if (within(w, 636, 644) && within(h, 476, 484)) return {StandardSize::S640x480, 0};
  if (within(w, 796, 804) && within(h, 596, 604)) return {StandardSize::S800x600, 0};
  if (within(w, 1020, 1028) && within(h, 764, 772)) return {StandardSize::S1024x768, 0};
  if (within(w, 1276, 1284) && within(h, 1020, 1028)) return {StandardSize::S1280x1024, 0};
  if (within(w, 1596, 1604) && within(h, 1191, 1204)) return {StandardSize::S1600x1200, 0};
  if (within(w, 1000, 1049) && within(h, 600, 770) && ratio > 1.4) return {StandardSize::S1024x768, 34};
  if (w > 999 && h == 600) return {StandardSize::S1024x768, 34};
  if (within(h, 700, 1034) && w > 1033 && ratio > 1.4) return {StandardSize::S1280x1024, 32};
  if (w > 1500 && h > 1013 && ratio > 1.4) return {StandardSize::S1600x1200, 38};
  // Must precede the next test, which would put a 768 x 1024 portrait screen in the smallest class
  // because its width is below 791.
  if (within(w, 700, 800) && w > 0 && within(static_cast<double>(h) / w, 1.2, 2.0)) return {StandardSize::S1024x768, 0};
  if (w < 791 || h < 591) return {StandardSize::S640x480, 0};
  if (w > 1014 && h > 758) {
    if (w > 1594 && h > 1194) return {StandardSize::S1600x1200, 0};
    if (w > 1274 && h > 954) return {StandardSize::S1280x1024, 0};
    return {StandardSize::S1024x768, 0};
  }
  return {StandardSize::S800x600, 0};
}

}  // namespace

void classifyScreen(LayoutScale& layout) {
  const SizeClass found = classify(layout.widthPixels(), layout.heightPixels());
  layout.standardSize = found.size;
  layout.layoutShift = found.shiftPixels * kTwipsPerPixel;
}

LayoutScale layoutForScreen(int widthPixels, int heightPixels) {
  LayoutScale layout = computeScale(widthPixels, heightPixels);
  classifyScreen(layout);
  return layout;
}

// Integer division drops the remainder: 47 with step 15 gives 45. A step of zero or less returns
// the value unchanged.
int snapToPixel(int value, int step) { return step <= 0 ? value : value / step * step; }

namespace {

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Reads "WxH" (digits, X, digits) from the start of text.
bool readSize(const std::string& text, long& width, long& height) {
  std::size_t i = 0;
  auto number = [&](long& out) {
    const std::size_t start = i;
    out = 0;
    // At most seven digits are read, so the sum fits a long. An eighth digit is left over and
    // fails the check for X or for the end of the text.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < 7)
      out = out * 10 + (text[i++] - '0');
    return i > start;
  };
  if (!number(width)) return false;
  if (i >= text.size() || text[i] != 'X') return false;
  ++i;
  return number(height) && i == text.size();
}

}  // namespace

ResolutionSwitch parseResolutionSwitch(const std::string& word, const std::string& nextWord) {
  ResolutionSwitch result;
  const std::string w = upper(word);
  std::string sizeText;
  if (w == "--RESOLUTION") {
    sizeText = upper(nextWord);
  } else {
    const std::size_t at = w.find("RESOLUTION");
    // With neither size nor error set, the caller can tell that this word is no resolution switch.
    if (at == std::string::npos) return result;
    // 10 is the length of RESOLUTION; an empty rest means that the size is in the next word.
    sizeText = w.substr(at + 10);
    if (sizeText.empty()) sizeText = upper(nextWord);
  }
  long width = 0;
  long height = 0;
  if (!readSize(sizeText, width, height)) {
    result.error =
        "The screen resolution \"" + sizeText + "\" is not of the form WIDTHxHEIGHT; the screen's own size is used.";
    result.refusedSize = sizeText;
    return result;
  }
  if (width < kMinResolution || width > kMaxResolution || height < kMinResolution || height > kMaxResolution) {
    result.refusedSize = std::to_string(width) + "x" + std::to_string(height);
    result.error = "The screen resolution " + result.refusedSize +
                   " is outside 320..16384 pixels; the screen's own "
                   "size is used.";
    result.outOfRange = true;
    return result;
  }
  result.size = PixelSize{static_cast<int>(width), static_cast<int>(height)};
  return result;
}

}  // namespace skat::ui
