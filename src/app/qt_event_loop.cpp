/*
 * Gives the driver its clock, its pauses and its turns of Qt event handling. The two calls that
 * handle events test the ending flag before and after, so a request made inside an event handler
 * is thrown only once processEvents has returned.
 */
#include "app/qt_event_loop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QTime>
#include <QTimer>

namespace skat::app {

void QtEventLoop::setForcedLayout(int width, int height) {
  forced_ = true;
  layout_ = {width, height};
}

void QtEventLoop::setRestartCommand(QString program, QStringList arguments) {
  restartProgram_ = std::move(program);
  restartArguments_ = std::move(arguments);
}

// Seconds since midnight, with the milliseconds as fraction: 01:00:00.250 gives 3600.25.
double QtEventLoop::clock() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void QtEventLoop::endIfAsked() {
  if (ending_) throw ProgramEnd{};
}

void QtEventLoop::yield() {
  endIfAsked();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  endIfAsked();
}

void QtEventLoop::sleepMs(int milliseconds) {
  if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtEventLoop::waitForEvent(int boundMs) {
  endIfAsked();
  // The timer's event wakes the wait when nothing else happens.
  QTimer bound;
  bound.setSingleShot(true);
  // A bound of 0 or less becomes 1 ms.
  bound.start(std::max(1, boundMs));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  endIfAsked();
}

EventLoop::Screen QtEventLoop::screenPixels() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize size = screen->size();
  return {size.width(), size.height()};
}

void QtEventLoop::restartWithResume() {
  if (!restartProgram_.isEmpty()) QProcess::startDetached(restartProgram_, restartArguments_);
  // With the flag set, keepPlaying is false as well.
  ending_ = true;
  throw ProgramEnd{};
}

}  // namespace skat::app
