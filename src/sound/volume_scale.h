// The Preferences volume slider (0 to 256) against the bounds of the
// speaker's volume control, rounded to the nearest step both ways.
#pragma once

namespace skat {

inline constexpr int kSliderSteps = 256;
inline constexpr int kSliderUnknown = 220;  // where the slider stands when the mixer cannot be read

// The slider position for a control value, clamped to 0..256. A control
// whose maximum is not above its minimum has no position: the result is -1.
int sliderFromVolume(long value, long minimum, long maximum);

// The control value for a slider position (clamped to 0..256).
long volumeFromSlider(int slider, long minimum, long maximum);

}  // namespace skat
