// The replay's pace and stepping as the replay panel's buttons change them:
// the pause between tricks (paused when 10000 or more is added), and the
// number of tricks the back button asks to go back. Plain values; the table's
// replay loop reads them between its steps.
#pragma once

#include <cmath>

namespace skat::table {

inline constexpr double kReplayStartDelay = 2.1;  // seconds, at program start
inline constexpr double kReplayPaused = 10000.0;  // added by Stop, taken off by Forward
inline constexpr int kReplaySpeedMin = -20;       // the speed scroll bar: 12.1 s ...
inline constexpr int kReplaySpeedMax = 100;       // ... to 0.1 s between tricks
inline constexpr int kReplaySpeedPage = 10;
inline constexpr double kReplayCardPause = 0.2;  // seconds after each card

struct ReplayControl {
  double delay = kReplayStartDelay;
  int stepBack = 0;    // 0, or minus the tricks to go back
  bool ended = false;  // the player closed the replay before its end

  bool paused() const { return delay >= kReplayPaused; }
  // A replay begins: not paused, no step back pending.
  void begin() {
    if (paused()) delay -= kReplayPaused;
    stepBack = 0;
    ended = false;
  }
  // The scroll bar's value for the delay, and the delay for a value.
  int speedValue() const { return static_cast<int>(std::lround(101.0 - delay * 10.0)); }
  void setSpeed(int value) { delay = (101.0 - value) / 10.0; }
  void stop() {
    if (delay < kReplayPaused) delay += kReplayPaused;
  }
  void forward() {
    if (paused()) delay -= kReplayPaused;
    stepBack = 0;
  }
  void back() { --stepBack; }
  // The replay ends after the card it shows.
  void end() { ended = true; }
  // The trick's wait ends: at its time, or at once on Back (or Forward when paused).
  bool waitOver(double secondsSinceTrickBegan) const {
    if (stepBack < 0 || ended) return true;
    return !paused() && secondsSinceTrickBegan >= delay;
  }
  // The trick to show after trick t; takes the pending step back.
  int nextTrick(int t) {
    if (stepBack < 0) {
      t = t + stepBack - 1;
      if (t < 0) t = 0;
      stepBack = 0;
    }
    return t + 1;
  }
};

}  // namespace skat::table
