// RIFF WAVE files with PCM samples: reading (tolerant of streamed headers
// whose sizes run past the end, strict about everything else), writing, and
// finding the bytes of a millisecond range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace skat {

struct WaveData {
  int sampleRate = 22050;
  int channels = 1;
  int bitsPerSample = 16;             // 8 (unsigned) or 16 (signed, little-endian)
  std::vector<std::uint8_t> samples;  // the PCM data as stored, whole sample frames

  int frameBytes() const { return channels * bitsPerSample / 8; }
  std::size_t frameCount() const;
  // Whole milliseconds of sound.
  long long durationMs() const;
};

// The wave in `bytes`, or nothing when it is not a PCM wave of 8 or 16 bits,
// 1 or 2 channels and a sample rate from 1000 to 192000. A data chunk whose
// size runs past the end keeps the samples that are there.
std::optional<WaveData> parseWave(const std::vector<std::uint8_t>& bytes);

// Reads and parses a file; nothing when it is missing, unreadable, larger
// than 64 MiB or not a wave file as above.
std::optional<WaveData> readWaveFile(const std::filesystem::path& path);

// The bytes of a canonical wave file (RIFF, "fmt " of 16 bytes, "data").
std::vector<std::uint8_t> encodeWave(const WaveData& wave);
bool writeWaveFile(const std::filesystem::path& path, const WaveData& wave);

struct ByteRange {
  std::size_t offset = 0;
  std::size_t length = 0;
};

// The sample bytes from startMs to endMs, on whole frames and cut to the data
// that is there; length 0 when nothing of the range is in the file.
ByteRange clipBytes(const WaveData& wave, long long startMs, long long endMs);

// Mono 16-bit samples of a wave (channels mixed, 8-bit widened).
std::vector<std::int16_t> monoSamples(const WaveData& wave);

// A mono 16-bit wave holding `samples`.
WaveData monoWave(int sampleRate, const std::vector<std::int16_t>& samples);

}  // namespace skat
