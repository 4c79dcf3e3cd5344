/*
 * Gets spoken phrases by running espeak-ng as a child process and reading its wave from a pipe.
 * speak() repeats the run until an output matches an earlier one byte for byte, and only then
 * decodes it to floats.
 */
#include "speech.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

#include "sound/wave_file.h"
#include "synth.h"

namespace soundgen {

namespace {

constexpr int kTries = 5;

// The output of one espeak-ng run (a wave file on its standard output).
std::vector<std::uint8_t> runEspeak(const VoiceStyle& style, const std::string& words, int speed) {
  const std::string pitch = std::to_string(style.pitch);
  const std::string rate = std::to_string(speed);
  std::vector<std::string> arguments{"espeak-ng", "-v", style.variant, "-p", pitch, "-s", rate, "--stdout", words};
  std::vector<char*> argv;
  // The pointers refer to the strings in arguments, which must not change any more; execvp needs
  // the null at the end. No shell is involved, so the words need no quoting.
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe for espeak-ng");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start espeak-ng");
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails; the parent sees status 127 and throws.
    _exit(127);
  }
  // The parent must drop its write end, or read() would never report the end of the output.
  close(pipeEnds[1]);
  std::vector<std::uint8_t> output;
  std::uint8_t buffer[8192];
  for (;;) {
    const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
    if (count <= 0) break;
    output.insert(output.end(), buffer, buffer + count);
  }
  close(pipeEnds[0]);
  int status = 0;
  // Waiting comes after reading, because a child with a full pipe would block and never exit.
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("espeak-ng failed (is the espeak-ng package installed?)");
  }
  return output;
}

}  // namespace

std::vector<float> speak(const VoiceStyle& style, const std::string& words, int speed) {
  std::vector<std::vector<std::uint8_t>> runs;
  for (int run = 0; run < kTries; ++run) {
    auto output = runEspeak(style, words, speed);
    bool settled = false;
    // Compared with all earlier runs, not just the last: A, B, A settles on the third run, while
    // five different outputs end in the error below.
    for (const auto& earlier : runs) settled = settled || earlier == output;
    if (settled) {
      const auto wave = skat::parseWave(output);
      if (!wave || wave->sampleRate != kSampleRate) {
        throw std::runtime_error("espeak-ng gave no 22050 Hz wave for \"" + words + "\"");
      }
      std::vector<float> samples;
      for (const std::int16_t sample : skat::monoSamples(*wave)) samples.push_back(sample / 32768.0f);
      return samples;
    }
    runs.push_back(std::move(output));
  }
  throw std::runtime_error("espeak-ng does not give the same sound twice for \"" + words + "\"");
}

}  // namespace soundgen
