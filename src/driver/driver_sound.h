// How the game driver plays a moment's sound: the sound option decides
// (soundPlays), and a random choice is drawn only when the sound is heard.
#pragma once

#include "driver/driver_context.h"
#include "sound/sound_cues.h"

namespace skat {

// Plays the sound of `moment` for `seat` (0: no seat) when it is heard.
void playMomentSound(Driver& driver, SoundMoment moment, int seat = 0);

}  // namespace skat
