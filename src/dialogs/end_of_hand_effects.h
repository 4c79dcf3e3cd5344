// What the end-of-hand window does for the two codes the game draws before
// each showing (0..1000 each): its style (picture or framed), its opening
// animation and the animated text effect around "click to continue ......".
// Plain values, so every code is tested without a window.
#pragma once

namespace skat::dialogs {

inline constexpr int kFirstFramedStyle = 701;  // style codes 701..1000: framed; the others: picture
inline constexpr int kLastFramedStyle = 1000;

enum class EndOfHandOpening { None, Width, Height };
enum class EndOfHandEffect { None, ShrinkingSpacing, GrowingSpacing, CircleWithTrail, RandomCircle, Circle };

bool framedStyle(int styleCode);
// In the framed style: the title strip and the caption label show (codes
// whose last two digits are 70 or less).
bool framedWithTitle(int styleCode);
EndOfHandOpening openingFor(int openingCode);
EndOfHandEffect effectFor(int styleCode);

// Letter spacing of the two spacing effects, in design pixels, one step of 1
// every kSpacingStepMs. The shrinking effect ends at normal spacing.
inline constexpr int kShrinkFrom = 128;
inline constexpr int kShrinkTo = 0;
inline constexpr int kGrowFrom = -28;
inline constexpr int kGrowTo = -1;
inline constexpr int kSpacingStepMs = 10;

// Circling caption: 36 points 10 degrees apart starting at 180 degrees.
inline constexpr int kCirclePoints = 36;
inline constexpr int kCircleStartDegrees = 180;
inline constexpr int kCircleStepDegrees = 10;
inline constexpr int kTrailStepMs = 100;
inline constexpr int kCircleStepMs = 35;
// The circling stops after this many turns, the caption at rest, so the
// window uses no processor time while it waits for the click.
inline constexpr int kTrailTurns = 3;
inline constexpr int kCircleTurns = 4;

// Opening: the window grows by this many pixels a step, each step lasting at
// least kOpeningMs / (full size) milliseconds (about half a second in all).
inline constexpr int kOpeningStepPixels = 5;
inline constexpr int kOpeningMs = 2500;

}  // namespace skat::dialogs
