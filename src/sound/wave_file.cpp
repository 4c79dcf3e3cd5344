/*
 * Reads, writes and slices PCM wave data held in memory as WaveData. readWaveFile loads a whole
 * file and passes it to parseWave, which walks the chunks, takes the format from "fmt " and
 * returns at the first "data" chunk. encodeWave is the reverse, and writeWaveFile stores its
 * result. clipBytes, monoSamples and the count methods rely on frameBytes, the size of one sample
 * for every channel.
 */
#include "sound/wave_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace skat {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uintmax_t kLargestFile = 64u << 20;

// Builds the value byte by byte, low byte first, so the host's byte order does not matter. Like
// read16 and tagAt it checks no bounds: the caller must know that the bytes are there.
std::uint32_t read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
         std::uint32_t{bytes[at + 3]} << 24;
}

std::uint16_t read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool tagAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
  return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

void put32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void put16(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

void putTag(std::uint8_t* at, const char* tag) { std::copy(tag, tag + 4, at); }

}  // namespace

// The division drops an incomplete last frame; a frame size of zero gives 0 instead of dividing by
// it.
std::size_t WaveData::frameCount() const {
  const int bytes = frameBytes();
  return bytes > 0 ? samples.size() / static_cast<std::size_t>(bytes) : 0;
}

long long WaveData::durationMs() const {
  if (sampleRate <= 0) return 0;
  // Multiplies before dividing to keep the fraction: 11025 frames at 22050 are 500 ms.
  return static_cast<long long>(frameCount()) * 1000 / sampleRate;
}

std::optional<WaveData> parseWave(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) return std::nullopt;
  std::optional<WaveData> format;
  std::size_t at = 12;
  // A full 8-byte chunk header must remain; this also keeps the subtraction for `available` from
  // wrapping around.
  while (at + 8 <= bytes.size()) {
    const std::size_t size = read32(bytes, at + 4);
    const std::size_t body = at + 8;
    const std::size_t available = bytes.size() - body;
    if (tagAt(bytes, at, "fmt ")) {
      if (size < 16 || size > available) return std::nullopt;
      WaveData wave;
      const std::uint16_t tag = read16(bytes, body);
      wave.channels = read16(bytes, body + 2);
      const std::uint32_t rate = read32(bytes, body + 4);
      // The byte rate and block size stored between the sample rate and this field are not read;
      // frameBytes derives the frame size from channels and bits.
      wave.bitsPerSample = read16(bytes, body + 14);
      if (tag != kPcmFormat || wave.channels < 1 || wave.channels > 2 || rate < 1000 || rate > 192000 ||
          (wave.bitsPerSample != 8 && wave.bitsPerSample != 16)) {
        return std::nullopt;
      }
      wave.sampleRate = static_cast<int>(rate);
      format = wave;
    } else if (tagAt(bytes, at, "data")) {
      // The frame size is needed to cut the samples, so "fmt " has to come before "data".
      if (!format) return std::nullopt;
      std::size_t length = std::min(size, available);
      // Keeps whole frames only: 4099 bytes of 16-bit stereo, 4 bytes a frame, become 4096.
      length -= length % static_cast<std::size_t>(format->frameBytes());
      format->samples.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                             bytes.begin() + static_cast<std::ptrdiff_t>(body + length));
      return format;
    }
    // Only "data" may run past the end; any other chunk that does leaves no place to look for the
    // next one.
    if (size > available) return std::nullopt;
    // Chunks are padded to an even length, so a chunk of size 5 advances by 6 bytes.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<WaveData> readWaveFile(const std::filesystem::path& path) {
  // Only a regular file of a sound's size is read: a pipe or a device named
  // in its place neither blocks the program nor feeds it without end.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // Checks the open descriptor, not the path, so the answer is about the very file that is read
  // below.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::uintmax_t>(info.st_size) > kLargestFile) {
    ::close(fd);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    // An end of file here means the file became shorter after fstat; the size check below then
    // rejects it, as it does after a read error.
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got != bytes.size()) return std::nullopt;
  return parseWave(bytes);
}

std::vector<std::uint8_t> encodeWave(const WaveData& wave) {
  constexpr std::size_t kHeader = 44;
  const auto dataSize = static_cast<std::uint32_t>(wave.samples.size());
  // An odd data size gets one zero byte of padding, which counts in the RIFF size but not in the
  // data size. Three sample bytes give a 48-byte file with a RIFF size of 40 and a data size of 3.
  std::vector<std::uint8_t> out(kHeader + dataSize + (dataSize & 1), 0);
  std::uint8_t* header = out.data();
  putTag(header, "RIFF");
  put32(header + 4, static_cast<std::uint32_t>(out.size() - 8));
  putTag(header + 8, "WAVE");
  putTag(header + 12, "fmt ");
  put32(header + 16, 16);
  put16(header + 20, kPcmFormat);
  put16(header + 22, static_cast<std::uint16_t>(wave.channels));
  put32(header + 24, static_cast<std::uint32_t>(wave.sampleRate));
  put32(header + 28, static_cast<std::uint32_t>(wave.sampleRate * wave.frameBytes()));
  put16(header + 32, static_cast<std::uint16_t>(wave.frameBytes()));
  put16(header + 34, static_cast<std::uint16_t>(wave.bitsPerSample));
  putTag(header + 36, "data");
  put32(header + 40, dataSize);
  std::copy(wave.samples.begin(), wave.samples.end(), out.begin() + kHeader);
  return out;
}

bool writeWaveFile(const std::filesystem::path& path, const WaveData& wave) {
  const auto bytes = encodeWave(wave);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // If opening failed, the stream is already in a failed state and this is false too; flushing
  // here brings out write errors before the result is given.
  return static_cast<bool>(out.flush());
}

// At 22050 Hz, 16-bit mono, 100 to 200 ms are frames 2205 to 4410: offset 4410, length 4410. Both
// ends round down in the same way, so adjoining ranges meet without a gap or an overlap. A range
// wholly past the end clamps both ends to the frame count and gets length 0.
ByteRange clipBytes(const WaveData& wave, long long startMs, long long endMs) {
  const long long frames = static_cast<long long>(wave.frameCount());
  const auto frameAt = [&](long long ms) { return std::clamp(ms * wave.sampleRate / 1000, 0LL, frames); };
  if (wave.sampleRate <= 0 || startMs < 0 || endMs <= startMs) return {};
  const long long first = frameAt(startMs);
  const long long last = frameAt(endMs);
  const auto frameBytes = static_cast<std::size_t>(wave.frameBytes());
  return ByteRange{static_cast<std::size_t>(first) * frameBytes, static_cast<std::size_t>(last - first) * frameBytes};
}

std::vector<std::int16_t> monoSamples(const WaveData& wave) {
  std::vector<std::int16_t> out;
  const std::size_t frames = wave.frameCount();
  out.reserve(frames);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    int sum = 0;
    for (int channel = 0; channel < wave.channels; ++channel) {
      const std::size_t at = frame * static_cast<std::size_t>(wave.frameBytes()) +
                             static_cast<std::size_t>(channel * wave.bitsPerSample / 8);
      if (wave.bitsPerSample == 8) {
        // Unsigned 8-bit samples are centred on 128: 0 becomes -32768 and 255 becomes 32512.
        sum += (wave.samples[at] - 128) * 256;
      } else {
        // The cast restores the sign: two bytes of 255 make 65535, which becomes -1.
        sum += static_cast<std::int16_t>(wave.samples[at] | wave.samples[at + 1] << 8);
      }
    }
    // The sum is held in an int, so two loud channels do not overflow, and their average fits 16
    // bits again.
    out.push_back(static_cast<std::int16_t>(sum / wave.channels));
  }
  return out;
}

WaveData monoWave(int sampleRate, const std::vector<std::int16_t>& samples) {
  WaveData wave;
  wave.sampleRate = sampleRate;
  wave.channels = 1;
  wave.bitsPerSample = 16;
  wave.samples.reserve(samples.size() * 2);
  for (const std::int16_t sample : samples) {
    // Goes through the unsigned type to split the bits low byte first: -2 is stored as 254, 255.
    const auto bits = static_cast<std::uint16_t>(sample);
    wave.samples.push_back(static_cast<std::uint8_t>(bits));
    wave.samples.push_back(static_cast<std::uint8_t>(bits >> 8));
  }
  return wave;
}

}  // namespace skat
