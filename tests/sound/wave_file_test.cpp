/*
 * Checks the wave encoder and parser in memory, then through files, and finally the step from
 * milliseconds to a byte range. Most cases start from the same valid one-second file and change a
 * few bytes at known header offsets, so a failure points to one rule of the parser.
 */
#include "sound/wave_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace skat {
namespace {

std::vector<std::uint8_t> validFile() {
  // Mono 16-bit sound makes this 44100 data bytes behind a 44-byte header.
  return encodeWave(monoWave(22050, std::vector<std::int16_t>(22050, 1000)));  // one second
}

// Writes the low byte first, as RIFF stores its numbers. The four bytes must already exist.
void set32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(WaveFile, EncodesAndParsesBack) {
  WaveData stereo;
  stereo.sampleRate = 8000;
  stereo.channels = 2;
  stereo.bitsPerSample = 8;
  // Three frames of two channels. 8-bit samples are unsigned with 128 as silence, so each becomes
  // (sample - 128) * 256 and a frame is averaged: 128 and 0 give (0 - 32768) / 2 = -16384.
  stereo.samples = {128, 0, 255, 128, 1, 2};
  const auto parsed = parseWave(encodeWave(stereo));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->sampleRate, 8000);
  EXPECT_EQ(parsed->channels, 2);
  EXPECT_EQ(parsed->bitsPerSample, 8);
  EXPECT_EQ(parsed->samples, stereo.samples);
  // Odd data is padded to an even chunk, and the pad byte is not a sample.
  EXPECT_EQ(monoSamples(*parsed), (std::vector<std::int16_t>{-16384, 16256, -32384}));
  // Seven samples cannot form whole stereo frames, hence the single channel. The file grows to 8
  // data bytes, while the stored size stays 7.
  stereo.samples.push_back(7);
  stereo.channels = 1;
  EXPECT_EQ(encodeWave(stereo).size(), 44u + 8u);
  EXPECT_EQ(parseWave(encodeWave(stereo))->samples.size(), 7u);
}

TEST(WaveFile, DamagedFilesAreRefused) {
  struct Case {
    const char* what;
    void (*damage)(std::vector<std::uint8_t>&);
  };
  // The offsets are those of the plain 44-byte header: chunk name at 12, its size at 16, sample
  // format at 20, channels at 22, rate at 24, bits at 34 and the data chunk from 36.
  const Case cases[] = {
      {"cut inside the header", [](auto& b) { b.resize(30); }},
      {"not RIFF", [](auto& b) { b[3] = 'X'; }},
      {"not WAVE", [](auto& b) { b[8] = 'A'; }},
      {"floating-point samples", [](auto& b) { b[20] = 3; }},
      {"no channels", [](auto& b) { b[22] = 0; }},
      {"six channels", [](auto& b) { b[22] = 6; }},
      {"24-bit samples", [](auto& b) { b[34] = 24; }},
      {"sample rate 0", [](auto& b) { set32(b, 24, 0); }},
      {"format chunk past the end", [](auto& b) { set32(b, 16, 0xFFFFFF00u); }},
      {"no data chunk",
       [](auto& b) {
         // Cutting the samples off as well leaves no bytes behind the renamed chunk that could be
         // read as a further one.
         b[36] = 'x';
         b.resize(44);
       }},
      {"data before the format", [](auto& b) { b[12] = 'x'; }},
      {"empty", [](auto& b) { b.clear(); }},
  };
  for (const auto& c : cases) {
    // Each case damages a fresh copy, so one fault cannot hide another.
    auto bytes = validFile();
    c.damage(bytes);
    EXPECT_FALSE(parseWave(bytes)) << c.what;
  }
}

TEST(WaveFile, StreamedSizesKeepTheSamplesThatAreThere) {
  // Programs that write a wave to a pipe cannot know its size beforehand.
  auto bytes = validFile();
  // Both sizes claim far more than is there, the outer one 36 bytes more than the data, as the
  // header requires. The parser must stop at the real end and drop the odd byte.
  set32(bytes, 4, 0x7FFFF024u);
  set32(bytes, 40, 0x7FFFF000u);
  bytes.push_back(5);  // half a sample at the end
  const auto parsed = parseWave(bytes);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->frameCount(), 22050u);
  EXPECT_EQ(parsed->durationMs(), 1000);
}

TEST(WaveFile, OtherChunksAreSkipped) {
  auto bytes = validFile();
  // The chunk holds 3 bytes and a pad byte. A parser that skipped only 3 would look for the next
  // chunk one byte early and miss the data.
  const std::vector<std::uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  bytes.insert(bytes.begin() + 36, list.begin(), list.end());
  const auto parsed = parseWave(bytes);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->frameCount(), 22050u);
}

TEST(WaveFile, ReadsFilesAndRefusesMissingOnes) {
  test::TempDir folder;
  ASSERT_TRUE(writeWaveFile(folder.file("2.crd"), monoWave(11025, {1, 2, 3})));
  const auto read = readWaveFile(folder.file("2.crd"));
  ASSERT_TRUE(read);
  EXPECT_EQ(monoSamples(*read), (std::vector<std::int16_t>{1, 2, 3}));
  EXPECT_FALSE(readWaveFile(folder.file("21.crd")));
  test::writeFile(folder.file("22.crd"), "RIFF");
  EXPECT_FALSE(readWaveFile(folder.file("22.crd")));
}

TEST(ClipBytes, CutsWholeFramesInsideTheData) {
  // 500 ms is frame 11025, so byte 22050; 600 ms is frame 13230, so byte 26460. The difference is
  // the 4410 in the table.
  const auto wave = *parseWave(validFile());  // 1 s, 2 bytes a frame
  struct Case {
    long long start, end;
    std::size_t offset, length;
  };
  const Case cases[] = {
      {0, 1000, 0, 44100},       // all of it
      {500, 600, 22050, 4410},   // a tenth of a second
      {900, 5000, 39690, 4410},  // cut at the end of the data
      {1000, 2000, 44100, 0},    // past the end
      {600, 600, 0, 0},          // empty
      {700, 600, 0, 0},          // backward
      {-10, 100, 0, 0},          // before the start
  };
  for (const auto& c : cases) {
    const ByteRange range = clipBytes(wave, c.start, c.end);
    EXPECT_EQ(range.length, c.length) << c.start << "-" << c.end;
    // The offset of an empty range has no meaning and is not compared.
    if (c.length > 0) {
      EXPECT_EQ(range.offset, c.offset) << c.start << "-" << c.end;
    }
  }
}

}  // namespace
}  // namespace skat
