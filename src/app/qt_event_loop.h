// The event loop of the program: the one place that lets Qt handle events.
// The driver runs on the window thread and calls yield, sleepMs and
// waitForEvent here; when the program is to end (the main menu's quit, the
// table's close box, a restart), the next of these calls throws ProgramEnd,
// on the driver's side and never through a window's event handler.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "driver/game_windows.h"

namespace skat::app {

class QtEventLoop : public EventLoop {
 public:
  QtEventLoop() = default;

  // The program should end: the driver's next yield throws ProgramEnd.
  void requestEnd() { ending_ = true; }
  bool ending() const { return ending_; }
  // The layout size forced on the command line, if any.
  void setForcedLayout(int width, int height);
  // The program and the switch a restart passes to the new copy.
  void setRestartCommand(QString program, QStringList arguments);
  // Stops dealing when it returns false (autoplay's deal count).
  void setKeepPlaying(std::function<bool()> keepPlaying) { keepPlaying_ = std::move(keepPlaying); }
  // The layout the table was made for (screen, or forced).
  void setLayoutSize(Screen size) { layout_ = size; }

  double clock() override;
  void yield() override;
  void sleepMs(int milliseconds) override;
  void waitForEvent(int boundMs) override;
  Screen screenPixels() override;
  Screen layoutSize() override { return layout_; }
  bool resolutionForced() override { return forced_; }
  [[noreturn]] void restartWithResume() override;
  bool keepPlaying() override { return !ending_ && (!keepPlaying_ || keepPlaying_()); }

 private:
  void endIfAsked();

  bool ending_ = false;
  bool forced_ = false;
  Screen layout_;
  QString restartProgram_;
  QStringList restartArguments_;
  std::function<bool()> keepPlaying_;
};

}  // namespace skat::app
