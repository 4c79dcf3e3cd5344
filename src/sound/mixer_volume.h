// The loudspeaker volume of the default sound card, through the ALSA mixer:
// the playback volume of its "Master" control, or of "Speaker" where there is
// no "Master". Every failure is quiet: a call that fails returns false and
// changes nothing, so a machine without a sound card or without such a
// control simply keeps the slider where it was.
#pragma once

#include <memory>
#include <string>

namespace skat {

// The volume control found on the mixer: its name and bounds.
struct VolumeControl {
  std::string name;
  long minimum = 0;
  long maximum = 0;
};

class MixerVolume {
 public:
  // Opens the mixer of `card` ("default": the default card).
  explicit MixerVolume(const std::string& card = "default");
  ~MixerVolume();
  MixerVolume(const MixerVolume&) = delete;
  MixerVolume& operator=(const MixerVolume&) = delete;

  bool isOpen() const;

  // Looks for the speakers' volume control; true and `control` filled when
  // there is one.
  bool findVolumeControl(VolumeControl& control);
  // Reads the control's value (the first channel) as a slider position.
  bool readVolume(const VolumeControl& control, int& slider);
  // Sets every channel of the control to `value`.
  bool setVolume(const VolumeControl& control, long value);

  // The whole reading for the Preferences dialog: finds the control and moves
  // `slider` to its volume; leaves `slider` alone on any failure.
  bool readSlider(int& slider);
  // Sets the control to the value of a slider position.
  bool writeSlider(int slider);

 private:
  struct Mixer;
  std::unique_ptr<Mixer> mixer_;
};

// Opens the default card's mixer and reads its volume into `slider`; leaves
// `slider` alone when the mixer cannot be opened or read.
void readMixerVolume(int& slider);

}  // namespace skat
