// The program's sound player as the dialogs ask for it; with no player
// (autoplay, tests) the dialogs' sounds play nothing.
#pragma once

#include "dialogs/dialog_sound.h"
#include "sound/sound_player.h"

namespace skat::app {

class DialogSoundPlayer : public dialogs::DialogSound {
 public:
  explicit DialogSoundPlayer(SoundPlayer* player) : player_(player) {}
  void play(int a, int b) override {
    if (player_) player_->playSound(a, b);
  }
  void wait() override {
    if (player_) player_->wait();
  }

 private:
  SoundPlayer* player_;
};

}  // namespace skat::app
