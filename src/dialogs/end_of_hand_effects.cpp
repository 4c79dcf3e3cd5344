/*
 * Turns the two drawn codes into a frame, an opening and a text effect by plain range checks,
 * without any state.
 */
#include "dialogs/end_of_hand_effects.h"

namespace skat::dialogs {

namespace {

constexpr int kPlainCaptionLimit = 70;  // last two digits up to 70: no effect, caption shown

}  // namespace

bool framedStyle(int styleCode) { return styleCode >= kFirstFramedStyle && styleCode <= kLastFramedStyle; }

bool framedWithTitle(int styleCode) { return framedStyle(styleCode) && styleCode % 100 <= kPlainCaptionLimit; }

EndOfHandOpening openingFor(int openingCode) {
  if (openingCode >= 1 && openingCode <= 50) return EndOfHandOpening::Width;
  if (openingCode >= 51 && openingCode <= 100) return EndOfHandOpening::Height;
  return EndOfHandOpening::None;
}

// Only framed codes have an effect, chosen by the last two digits: 785 gives 85 and so
// CircleWithTrail, while 800 gives 0 and so None, with the title shown instead.
EndOfHandEffect effectFor(int styleCode) {
  if (!framedStyle(styleCode)) return EndOfHandEffect::None;
  const int m = styleCode % 100;
  if (m <= kPlainCaptionLimit) return EndOfHandEffect::None;
  if (m <= 79) return EndOfHandEffect::ShrinkingSpacing;
  if (m <= 83) return EndOfHandEffect::GrowingSpacing;
  if (m <= 86) return EndOfHandEffect::CircleWithTrail;
  if (m <= 89) return EndOfHandEffect::RandomCircle;
  return EndOfHandEffect::Circle;
}

}  // namespace skat::dialogs
