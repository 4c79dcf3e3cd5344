// The sounds a dialog or the main menu may ask for, as two callbacks the
// program wires to its sound player (playSound(a, b) and wait). Empty
// callbacks play nothing, so a dialog works without any sound at all.
#pragma once

#include <functional>

#include "sound/sound_cues.h"

namespace skat::dialogs {

struct DialogSound {
  std::function<void(int a, int b)> play;  // playSound(a, b)
  std::function<void()> wait;              // wait for the sound that plays (at most 3 seconds)

  void playCue(SoundCue cue) const {
    if (play) play(cue.a, cue.b);
  }
  void waitForEnd() const {
    if (wait) wait();
  }
};

}  // namespace skat::dialogs
