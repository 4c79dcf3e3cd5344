// The command lines of skat and skat-sim: the bytes, split at zero bytes,
// are the arguments. Each parser refuses them with a reason or accepts
// values inside their ranges; a resolution, also the old word
// RESOLUTIONWxH anywhere in an argument, is either inside 320..16384 or
// refused with a message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "sim_options.h"

namespace {

constexpr std::size_t kMostArguments = 24;

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

void checkSkat(const std::vector<const char*>& argv) {
  skat::app::CommandLine line;
  const auto problem = skat::app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), line);
  if (problem) {
    if (problem->empty()) std::abort();
    return;
  }
  if (line.help) return;
  if (line.resolution && (!inRange(line.resolution->width, skat::ui::kMinResolution, skat::ui::kMaxResolution) ||
                          !inRange(line.resolution->height, skat::ui::kMinResolution, skat::ui::kMaxResolution)))
    std::abort();
  if (line.resolution && !line.resolutionProblem.empty()) std::abort();
  if (!inRange(line.autoplayDeals, 0, 100000000)) std::abort();
  if (line.players != 0 && !inRange(line.players, 3, 4)) std::abort();
  if (!inRange(line.language, 0, 1) || !inRange(line.cardFaces, 0, 2)) std::abort();
}

void checkSim(const std::vector<const char*>& argv) {
  // A settings file named on the line would be read: not while fuzzing.
  for (const char* arg : argv)
    if (std::string(arg) == "--settings") return;
  skat::SimOptions options;
  skat::GameState state;
  std::vector<char*> args;
  for (const char* arg : argv) args.push_back(const_cast<char*>(arg));
  const auto problem = skat::parseSimOptions(static_cast<int>(args.size()), args.data(), options, state);
  if (problem) {
    if (problem->empty()) std::abort();
    return;
  }
  if (options.help) return;
  if (options.deals == 0 && options.handPath.empty() && options.duplicateDeals == 0) std::abort();
  if (!inRange(options.deals, 0, 100000000) || !inRange(options.duplicateDeals, 0, 1000000)) std::abort();
  if (!inRange(state.playerCount, 3, 4)) std::abort();
  if (!inRange(options.search.cardSamples, 1, 1000)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"program"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] != 0) {
      word += static_cast<char>(data[i]);
      continue;
    }
    words.push_back(word);
    word.clear();
  }
  words.push_back(word);
  if (words.size() > kMostArguments) return 0;
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  checkSkat(argv);
  checkSim(argv);
  return 0;
}
