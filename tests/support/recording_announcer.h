// An announcer for tests: keeps every message, sound and error report, and
// can be told to fail on a given message.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "players/announcer.h"

namespace skat::test {

class RecordingAnnouncer : public Announcer {
 public:
  void showScrollMessage(const std::string& message) override {
    messages.push_back(message);
    if (failOnMessage != 0 && static_cast<int>(messages.size()) == failOnMessage)
      throw std::runtime_error("the message window failed");
  }
  void playSound(int from, int to) override { sounds.emplace_back(from, to); }
  void showErrorMessage(const std::string& title, const std::string& text) override {
    errors.emplace_back(title, text);
  }

  int failOnMessage = 0;  // 1-based number of the message that throws; 0 never
  std::vector<std::string> messages;
  std::vector<std::pair<int, int>> sounds;
  std::vector<std::pair<std::string, std::string>> errors;
};

}  // namespace skat::test
