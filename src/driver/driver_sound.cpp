/*
 * Hands a moment's cue to the announcer; an unheard or undrawn moment leaves the shared random
 * sequence untouched.
 */
#include "driver/driver_sound.h"

namespace skat {

void playMomentSound(Driver& driver, SoundMoment moment, int seat) {
  if (!soundPlays(driver.state.soundOption, moment, seat)) return;
  const double u = soundIsDrawn(moment) ? driver.random.next() : 0.0;
  const SoundCue cue = momentSound(moment, seat, u);
  driver.ui.announcer.playSound(cue.a, cue.b);
}

}  // namespace skat
