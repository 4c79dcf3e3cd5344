/*
 * Converts linearly between control values and slider steps, in double, so that extreme bounds do
 * not overflow long when subtracted.
 */
#include "sound/volume_scale.h"

#include <algorithm>
#include <cmath>

namespace skat {

int sliderFromVolume(long value, long minimum, long maximum) {
  if (maximum <= minimum) return -1;
  const double range = static_cast<double>(maximum) - static_cast<double>(minimum);
  const double slider = (static_cast<double>(value) - static_cast<double>(minimum)) * kSliderSteps / range;
  return static_cast<int>(std::lround(std::clamp(slider, 0.0, double{kSliderSteps})));
}

// With bounds 0 to 87, slider 128 gives 43.5 and so 44; reading 44 back gives 129, so a round trip
// may shift the slider.
long volumeFromSlider(int slider, long minimum, long maximum) {
  if (maximum <= minimum) return minimum;
  const double range = static_cast<double>(maximum) - static_cast<double>(minimum);
  const double step = std::clamp(slider, 0, kSliderSteps) * range / kSliderSteps;
  return static_cast<long>(std::llround(static_cast<double>(minimum) + step));
}

}  // namespace skat
