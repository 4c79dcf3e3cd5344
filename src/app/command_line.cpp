/*
 * Turns the program's arguments into a CommandLine, walking them from left to right after a first
 * pass that looks only for help. An empty result means success; otherwise the text names the first
 * problem, and fields set before it keep their new values. A refused resolution is the exception:
 * it is stored in the result and reading goes on.
 */
#include "app/command_line.h"

#include <cctype>

namespace skat::app {

namespace {

// Takes plain digits only, so "-1" and "+5" fail. The limit of 10 characters keeps std::stoll from
// overflowing; it also refuses a small number padded with zeros to 11.
bool readNumber(const std::string& text, long long low, long long high, long long& value) {
  if (text.empty() || text.size() > 10) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  value = std::stoll(text);
  return value >= low && value <= high;
}

}  // namespace

std::optional<std::string> parseCommandLine(int argc, const char* const* argv, CommandLine& into) {
  // Help wins over errors anywhere on the line: "--seed x --help" asks for help instead of failing
  // on x.
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      into.help = true;
      return std::nullopt;
    }
  }
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const std::string next = i + 1 < argc ? argv[i + 1] : "";
    long long number = 0;
    // Steps over the value so the loop does not read it as an option. next was copied earlier and
    // still holds it, even if it looks like a switch: "--log --fast" logs to "--fast".
    auto needsValue = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return "missing value after " + arg;
      ++i;
      return std::nullopt;
    };
    if (arg == kResumeSwitch) {
      into.resume = true;
    } else if (arg == kSkipSplashSwitch) {
      into.skipSplash = true;
    } else if (arg == "--fast") {
      into.fast = true;
    } else if (arg == "--resolution" || arg.find("RESOLUTION") != std::string::npos ||
               arg.find("resolution") != std::string::npos) {
      // Both words are offered to the parser, but only the exact "--resolution" uses up the
      // second.
      const ui::ResolutionSwitch found = ui::parseResolutionSwitch(arg, next);
      if (arg == "--resolution") {
        if (auto problem = needsValue()) return problem;
      }
      into.resolution = found.size;
      into.resolutionProblem = found.error;
      // A later valid resolution clears the problem text but leaves this record of the refused
      // one.
      if (!found.error.empty()) into.refusedResolution = found;
    } else if (arg == "--autoplay") {
      if (auto problem = needsValue()) return problem;
      if (!readNumber(next, 1, 100000000, number)) return "--autoplay needs a number of deals from 1";
      into.autoplayDeals = static_cast<int>(number);
    } else if (arg == "--seed") {
      if (auto problem = needsValue()) return problem;
      if (!readNumber(next, 0, 4294967295LL, number)) return "--seed needs a number from 0 to 4294967295";
      into.seed = static_cast<std::uint32_t>(number);
    } else if (arg == "--players") {
      if (auto problem = needsValue()) return problem;
      if (!readNumber(next, 3, 4, number)) return "--players must be 3 or 4";
      into.players = static_cast<int>(number);
    } else if (arg == "--settings") {
      if (auto problem = needsValue()) return problem;
      into.settingsPath = next;
    } else if (arg == "--log") {
      if (auto problem = needsValue()) return problem;
      into.logPath = next;
    } else if (arg == "--gallery") {
      if (auto problem = needsValue()) return problem;
      into.galleryFolder = next;
    } else if (arg == "--language") {
      if (auto problem = needsValue()) return problem;
      if (next != "en" && next != "de") return "--language must be en or de";
      into.language = next == "de" ? 1 : 0;
    } else if (arg == "--faces") {
      if (auto problem = needsValue()) return problem;
      if (!readNumber(next, 0, 2, number)) return "--faces must be 0, 1 or 2";
      into.cardFaces = static_cast<int>(number);
    } else {
      return "unknown argument " + arg;
    }
  }
  return std::nullopt;
}

}  // namespace skat::app
