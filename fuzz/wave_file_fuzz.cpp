// The wave reader either refuses the bytes or gives a wave the players can
// use: 1 or 2 channels of 8 or 16 bits, whole frames, no more samples than
// bytes read; it writes back and reads again the same, and every range of
// milliseconds cut from it lies inside its samples.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "sound/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  const auto wave = skat::parseWave(bytes);
  if (!wave) return 0;
  if (wave->channels < 1 || wave->channels > 2) std::abort();
  if (wave->bitsPerSample != 8 && wave->bitsPerSample != 16) std::abort();
  if (wave->sampleRate < 1000 || wave->sampleRate > 192000) std::abort();
  if (wave->samples.size() > size || wave->samples.size() % static_cast<std::size_t>(wave->frameBytes()) != 0)
    std::abort();

  const auto again = skat::parseWave(skat::encodeWave(*wave));
  if (!again || again->samples != wave->samples || again->channels != wave->channels ||
      again->bitsPerSample != wave->bitsPerSample || again->sampleRate != wave->sampleRate)
    std::abort();

  const long long duration = wave->durationMs();
  for (const long long start : {-5LL, 0LL, duration / 3, duration})
    for (const long long end : {start + 1, duration, duration + 100}) {
      const skat::ByteRange range = skat::clipBytes(*wave, start, end);
      if (range.offset + range.length > wave->samples.size()) std::abort();
      if (range.length % static_cast<std::size_t>(wave->frameBytes()) != 0) std::abort();
    }
  if (skat::monoSamples(*wave).size() != wave->frameCount()) std::abort();
  return 0;
}
