// The sound device behind the game's sound players: one player for each
// sound file, each playing one range of its file at a time in the background.
#pragma once

#include <functional>
#include <memory>

#include "sound/wave_file.h"

namespace skat {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Starts playing `range` of `wave` on the player of `file`, stopping what
  // that player was playing. The samples must stay in place until the clip
  // has finished or closeAll is called. False when nothing could be started
  // (no audio device, a format the device refuses).
  virtual bool play(int file, const WaveData& wave, ByteRange range) = 0;

  // Stops every player and lets go of the device.
  virtual void closeAll() = 0;

  // Called (on the window thread) when a player has played its range to the
  // end or has stopped on an error.
  void setFinishedHandler(std::function<void()> handler) { finished_ = std::move(handler); }

 protected:
  void notifyFinished() {
    if (finished_) finished_();
  }

 private:
  std::function<void()> finished_;
};

// Plays through Qt's audio sink on the system's default audio output; with no
// audio output it plays nothing and play returns false at once.
std::unique_ptr<SoundOutput> makeAudioSinkOutput();

}  // namespace skat
