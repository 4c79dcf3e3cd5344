/*
 * Plays a cue in steps: wait for the current sound, decide file and range, load the waves on first
 * use, start the output. soundBusy_ links them: playSound sets it from the output's answer, the
 * finished handler clears it, and wait polls it while Qt events run. The output reads samples in
 * place from files_, so close stops the output before it clears the map.
 */
#include "sound/sound_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <thread>

#include "sound/sound_choice.h"
#include "sound/voice_clips.h"

namespace skat {

SoundPlayer::SoundPlayer(const Settings& settings, std::filesystem::path programFolder,
                         std::unique_ptr<SoundOutput> output)
    : settings_(settings), programFolder_(std::move(programFolder)), output_(std::move(output)) {
  if (!output_) output_ = makeAudioSinkOutput();
  output_->setFinishedHandler([this] { soundBusy_ = false; });
}

SoundPlayer::~SoundPlayer() { close(); }

void SoundPlayer::playSound(int a, int b) {
  wait();
  // The option is read after the wait, so a change made while events ran already counts.
  const auto request = decideSound(a, b, settings_.soundOption);
  if (!request) return;
  open();
  const auto& wave = files_[request->file];
  if (!wave) return;
  const ByteRange range = clipBytes(*wave, request->start, request->end);
  if (range.length == 0) return;
  // Busy before yielding: a very short clip may finish while the windows run.
  soundBusy_ = output_->play(request->file, *wave, range);
  yieldToWindows();
}

void SoundPlayer::wait() {
  QElapsedTimer timer;
  timer.start();
  while (soundBusy_) {
    if (timer.elapsed() >= waitLimit_.count()) {
      soundBusy_ = false;
      break;
    }
    yieldToWindows();
    // Checked again so that a sound which ended during the events does not cost another 10 ms
    // sleep.
    if (!soundBusy_) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void SoundPlayer::close() {
  output_->closeAll();
  files_.clear();
  opened_ = false;
  soundBusy_ = false;
}

void SoundPlayer::setProgramFolder(std::filesystem::path programFolder) {
  close();
  programFolder_ = std::move(programFolder);
}

void SoundPlayer::open() {
  if (opened_) return;
  files_[kEffectsFile] = readWaveFile(programFolder_ / soundFileName(kEffectsFile));
  for (int voice = 1; voice <= kVoiceSets; ++voice) {
    const int file = kFirstVoiceFile + voice - 1;
    files_[file] = readWaveFile(programFolder_ / soundFileName(file));
  }
  // Set even when files failed to load: those entries stay empty and are not tried again until
  // close resets the flag.
  opened_ = true;
}

void SoundPlayer::yieldToWindows() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace skat
