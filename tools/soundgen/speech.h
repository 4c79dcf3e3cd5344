// German phrases from the espeak-ng speech synthesizer, run as a program.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct VoiceStyle {
  std::string variant;  // espeak-ng voice, e.g. "de+f4"
  int pitch = 50;       // 0..99
  int speed = 160;      // words per minute
};

inline constexpr int kFastestSpeech = 450;

// The phrase as float samples at 22050 Hz. espeak-ng is run until two runs
// give the same samples, so an odd run cannot make the files differ from one
// build to the next. Throws std::runtime_error when espeak-ng cannot be run
// or does not settle.
std::vector<float> speak(const VoiceStyle& style, const std::string& words, int speed);

}  // namespace soundgen
