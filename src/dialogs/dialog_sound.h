// The sounds a dialog or the main menu may ask for: the program hands a
// dialog its sound player through this interface (playSound(a, b) and
// wait). A dialog that is given none plays nothing, so it works without
// any sound at all.
#pragma once

#include "sound/sound_cues.h"

namespace skat::dialogs {

class DialogSound {
 public:
  virtual ~DialogSound() = default;
  virtual void play(int a, int b) = 0;  // playSound(a, b)
  virtual void wait() = 0;              // until the sound that plays has ended (at most 3 seconds)

  void playCue(SoundCue cue) { play(cue.a, cue.b); }
};

}  // namespace skat::dialogs
