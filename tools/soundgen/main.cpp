// soundgen FOLDER: writes the game's sound files into FOLDER: the effects
// "2.crd" and the voices "21.crd" (Ilse), "22.crd" (Otto) and "23.crd" (Vera).
// The same build gives the same bytes every time.
#include <exception>
#include <filesystem>
#include <iostream>

#include "effects.h"
#include "sound/sound_choice.h"
#include "sound/voice_clips.h"
#include "voices.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    std::filesystem::create_directories(folder);
    const auto write = [&](int file, const skat::WaveData& wave) {
      const auto path = folder / skat::soundFileName(file);
      if (!skat::writeWaveFile(path, wave)) throw std::runtime_error("cannot write " + path.string());
    };
    write(skat::kEffectsFile, soundgen::buildEffectsFile());
    for (int voice = 1; voice <= skat::kVoiceSets; ++voice) {
      write(skat::kFirstVoiceFile + voice - 1, soundgen::buildVoiceFile(voice));
    }
  } catch (const std::exception& error) {
    std::cerr << "soundgen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
