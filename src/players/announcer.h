// How the computer players tell the table what they announce. The game's
// table (the windows, or the headless table of the tests and the simulator)
// implements it.
#pragma once

#include <string>

namespace skat {

class Announcer {
 public:
  virtual ~Announcer() = default;
  // Shows a message in the scroll message window and waits until it is closed.
  virtual void showScrollMessage(const std::string& message) = 0;
  // Plays an effect (from, to in milliseconds of the effects file) or a voice
  // clip (clip number, speaking seat).
  virtual void playSound(int from, int to) = 0;
  // Reports an unexpected failure inside a computer player's routine in a
  // message box with an error icon; play goes on afterwards.
  virtual void showErrorMessage(const std::string& title, const std::string& text) = 0;
};

}  // namespace skat
