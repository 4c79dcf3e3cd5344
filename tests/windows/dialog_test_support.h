// Helpers of the dialog tests: message boxes that record what they were
// asked and answer from a script, and a text table whose entry n reads "Tn".
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "dialogs/dialog_sound.h"
#include "dialogs/message_boxes.h"
#include "rules/text_table.h"

namespace skat::dialogs::testing {

class ScriptedBoxes final : public MessageBoxes {
 public:
  std::vector<Notice> shown;  // every box, told or asked, in order
  std::deque<bool> answers;   // answers to ask(); "no" when the script runs out

  void tell(QWidget*, const Notice& notice) override { shown.push_back(notice); }
  bool ask(QWidget*, const Notice& notice, AskButtons) override {
    shown.push_back(notice);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::string lastText() const { return shown.empty() ? std::string() : shown.back().text; }
};

// The sounds a dialog asked for, in order, and how often it waited.
class RecordedSound final : public DialogSound {
 public:
  std::vector<SoundCue> played;
  int waits = 0;

  void play(int a, int b) override { played.push_back({a, b}); }
  void wait() override { ++waits; }
};

inline TextTable numberedTexts() {
  TextTable table;
  for (int n = 1; n <= 200; ++n) {
    table.set(0, n, "T" + std::to_string(n));
    table.set(1, n, "G" + std::to_string(n));
  }
  return table;
}

}  // namespace skat::dialogs::testing
