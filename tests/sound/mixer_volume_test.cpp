/*
 * Checks the arithmetic between a slider of 0 to 256 and a control's own volume range in both
 * directions, then the mixer object when its device cannot be opened. The arithmetic needs no
 * hardware, so its cases give exact numbers. The mixer case relies on the machine having no sound
 * card 99.
 */
#include <gtest/gtest.h>

#include "sound/mixer_volume.h"
#include "sound/volume_scale.h"

namespace skat {
namespace {

TEST(VolumeScale, EndsMapToTheBounds) {
  EXPECT_EQ(volumeFromSlider(0, 0, 87), 0);
  EXPECT_EQ(volumeFromSlider(256, 0, 87), 87);
  // A range that starts below zero shows that the lower bound is part of the sum: slider 0 must
  // give -600, not 0.
  EXPECT_EQ(volumeFromSlider(0, -600, 400), -600);
  EXPECT_EQ(volumeFromSlider(256, -600, 400), 400);
  EXPECT_EQ(sliderFromVolume(0, 0, 87), 0);
  EXPECT_EQ(sliderFromVolume(87, 0, 87), 256);
  EXPECT_EQ(sliderFromVolume(-600, -600, 400), 0);
}

TEST(VolumeScale, RoundsToTheNearestStep) {
  EXPECT_EQ(sliderFromVolume(100, 0, 1000), 26);  // 25.6
  EXPECT_EQ(sliderFromVolume(98, 0, 1000), 25);   // 25.09
  EXPECT_EQ(volumeFromSlider(220, 0, 100), 86);   // 85.94
  EXPECT_EQ(volumeFromSlider(1, 0, 100), 0);      // 0.39
  EXPECT_EQ(volumeFromSlider(2, 0, 100), 1);      // 0.78
  EXPECT_EQ(volumeFromSlider(128, 0, 87), 44);    // 43.5, halves away from zero
}

TEST(VolumeScale, ReadingAndWritingBackKeepsTheVolume) {
  // The slider has finer steps than a typical control, so every control value
  // survives the way through the slider.
  for (long value = 0; value <= 87; ++value) {
    // One volume unit is 256 / 87, about 2.9 slider steps. Rounding to a whole step is off by half
    // a step at most, about 0.17 of a unit, so rounding back finds the same volume.
    EXPECT_EQ(volumeFromSlider(sliderFromVolume(value, 0, 87), 0, 87), value);
  }
}

TEST(VolumeScale, OutOfRangeValuesAreClampedAndEmptyControlsHaveNoPosition) {
  EXPECT_EQ(sliderFromVolume(200, 0, 100), 256);
  EXPECT_EQ(sliderFromVolume(-5, 0, 100), 0);
  EXPECT_EQ(volumeFromSlider(300, 0, 100), 100);
  EXPECT_EQ(volumeFromSlider(-4, 0, 100), 0);
  // Equal bounds leave a span of zero to divide by. The slider side answers -1, and the volume
  // side gives the one value there is.
  EXPECT_EQ(sliderFromVolume(5, 5, 5), -1);
  EXPECT_EQ(volumeFromSlider(100, 5, 5), 5);
}

TEST(MixerVolume, WithoutAMixerNothingChanges) {
  MixerVolume mixer("hw:99");
  EXPECT_FALSE(mixer.isOpen());
  int slider = kSliderUnknown;
  EXPECT_FALSE(mixer.readSlider(slider));
  EXPECT_EQ(slider, 220);
  EXPECT_FALSE(mixer.writeSlider(128));
  VolumeControl control;
  EXPECT_FALSE(mixer.findVolumeControl(control));
  EXPECT_FALSE(mixer.setVolume(VolumeControl{"Master", 0, 87}, 40));
}

}  // namespace
}  // namespace skat
