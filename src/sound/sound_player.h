// The game's sounds: effects from "2.crd" and the phrases of the three voices
// from "21.crd" to "23.crd" in the program folder. Only one sound plays at a
// time; a new one first waits for the last (at most 3 seconds). Nothing here
// ever reports a failure: a sound that cannot be played is not heard, and
// without an audio device nothing waits.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "rules/settings.h"
#include "sound/sound_output.h"
#include "sound/wave_file.h"

namespace skat {

class SoundPlayer {
 public:
  // `settings` gives the sound option at each call; `output` defaults to the
  // system's audio output.
  SoundPlayer(const Settings& settings, std::filesystem::path programFolder,
              std::unique_ptr<SoundOutput> output = nullptr);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // An effect (a is 0 or above 40: from a to b milliseconds of "2.crd") or
  // voice clip a spoken for seat b. Waits for the previous sound first; the
  // callers decide whether the sound option lets the cue be heard.
  void playSound(int a, int b);

  // Waits until the sound that plays has finished, at most 3 seconds from the
  // call, keeping the windows alive; then the sound counts as finished.
  void wait();

  // Stops the players and lets go of the files; the next sound opens them
  // again.
  void close();

  // Where the sound files are; closes the players.
  void setProgramFolder(std::filesystem::path programFolder);

  // True from the start of a sound until its end (or until wait gives up).
  bool soundBusy() const { return soundBusy_; }
  void clearSoundBusy() { soundBusy_ = false; }

  // The longest wait (3 seconds).
  void setWaitLimit(std::chrono::milliseconds limit) { waitLimit_ = limit; }

 private:
  void open();
  static void yieldToWindows();

  const Settings& settings_;
  std::filesystem::path programFolder_;
  std::unique_ptr<SoundOutput> output_;
  std::map<int, std::optional<WaveData>> files_;  // by file number, once opened
  bool opened_ = false;
  bool soundBusy_ = false;
  std::chrono::milliseconds waitLimit_{3000};
};

}  // namespace skat
