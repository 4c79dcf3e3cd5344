/*
 * Reads and sets a sound card's playback volume through ALSA's simple mixer, converting to and
 * from slider positions. The constructor opens, attaches, registers and loads the mixer; if a step
 * fails the handle stays null and the reading and writing methods return false. readSlider and
 * writeSlider first find a control with its range, then convert by that range. Elements are looked
 * up by name in each call, so no ALSA pointer is kept in a VolumeControl.
 */
#include "sound/mixer_volume.h"

#include <alsa/asoundlib.h>

#include <array>

#include "sound/volume_scale.h"

namespace skat {

namespace {

// Tried in this order: Speaker is used only when Master gives no playback volume range.
constexpr std::array<const char*, 2> kControlNames{"Master", "Speaker"};

// ALSA reports failures on standard error by default; ours are expected
// (machines without a sound card) and stay quiet.
void quietErrors(const char*, int, const char*, int, const char*, ...) {}

// The id is only a search key and is freed here; the element belongs to the mixer and lasts no
// longer than its handle.
snd_mixer_elem_t* findElement(snd_mixer_t* handle, const std::string& name) {
  snd_mixer_selem_id_t* id = nullptr;
  if (snd_mixer_selem_id_malloc(&id) < 0) return nullptr;
  snd_mixer_selem_id_set_name(id, name.c_str());
  snd_mixer_selem_id_set_index(id, 0);
  snd_mixer_elem_t* element = snd_mixer_find_selem(handle, id);
  snd_mixer_selem_id_free(id);
  if (element && !snd_mixer_selem_has_playback_volume(element)) return nullptr;
  return element;
}

}  // namespace

struct MixerVolume::Mixer {
  snd_mixer_t* handle = nullptr;

  ~Mixer() {
    if (handle) snd_mixer_close(handle);
  }
};

MixerVolume::MixerVolume(const std::string& card) : mixer_(std::make_unique<Mixer>()) {
  // Set before the first mixer call, so that a failing open is already quiet.
  snd_lib_error_set_handler(&quietErrors);
  snd_mixer_t* handle = nullptr;
  if (snd_mixer_open(&handle, 0) < 0) return;
  if (snd_mixer_attach(handle, card.c_str()) < 0 || snd_mixer_selem_register(handle, nullptr, nullptr) < 0 ||
      snd_mixer_load(handle) < 0) {
    // The handle has not reached mixer_ yet, so its destructor would not close it.
    snd_mixer_close(handle);
    return;
  }
  mixer_->handle = handle;
}

MixerVolume::~MixerVolume() {
  // The mixer closes while the quiet handler is still in force; passing null then brings back
  // ALSA's default one.
  mixer_.reset();
  snd_lib_error_set_handler(nullptr);
}

bool MixerVolume::isOpen() const { return mixer_->handle != nullptr; }

bool MixerVolume::findVolumeControl(VolumeControl& control) {
  if (!isOpen()) return false;
  for (const char* name : kControlNames) {
    snd_mixer_elem_t* element = findElement(mixer_->handle, name);
    long minimum = 0;
    long maximum = 0;
    if (element && snd_mixer_selem_get_playback_volume_range(element, &minimum, &maximum) >= 0) {
      control = VolumeControl{name, minimum, maximum};
      return true;
    }
  }
  return false;
}

bool MixerVolume::readVolume(const VolumeControl& control, int& slider) {
  if (!isOpen()) return false;
  snd_mixer_elem_t* element = findElement(mixer_->handle, control.name);
  long value = 0;
  // The front left channel speaks for the whole control, while setVolume writes every channel.
  if (!element || snd_mixer_selem_get_playback_volume(element, SND_MIXER_SCHN_FRONT_LEFT, &value) < 0) return false;
  const int position = sliderFromVolume(value, control.minimum, control.maximum);
  // A negative position means no usable value; slider is then left as it was.
  if (position < 0) return false;
  slider = position;
  return true;
}

bool MixerVolume::setVolume(const VolumeControl& control, long value) {
  if (!isOpen()) return false;
  snd_mixer_elem_t* element = findElement(mixer_->handle, control.name);
  return element && snd_mixer_selem_set_playback_volume_all(element, value) >= 0;
}

bool MixerVolume::readSlider(int& slider) {
  VolumeControl control;
  return findVolumeControl(control) && readVolume(control, slider);
}

bool MixerVolume::writeSlider(int slider) {
  VolumeControl control;
  // An empty range leaves nothing to scale the slider to.
  if (!findVolumeControl(control) || control.maximum <= control.minimum) return false;
  return setVolume(control, volumeFromSlider(slider, control.minimum, control.maximum));
}

// Opens a mixer for this one reading; on failure slider keeps the caller's value.
void readMixerVolume(int& slider) {
  MixerVolume mixer;
  mixer.readSlider(slider);
}

}  // namespace skat
