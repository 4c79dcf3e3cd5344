/*
 * Holds the loops that keep the windows alive while the driver stands still. The timed ones poll
 * with a short sleep; the others sleep until an event arrives or the bound runs out, then test
 * their condition again.
 */
#include "driver/pauses.h"

#include "driver/orientation.h"

namespace skat {

void pauseUntil(Driver& driver, double start, double seconds) {
  for (;;) {
    const double now = driver.ui.loop.clock();
    // Tested before the first pass, so a pause of 0 seconds returns without yielding.
    if (now - start >= seconds || now < start || driver.state.anyRequest()) break;
    checkOrientation(driver);
    yieldToWindows(driver);
    driver.ui.loop.sleepMs(10);
  }
}

void timedPause(Driver& driver, double factor) {
  driver.progress.pauseStart = driver.ui.loop.clock();
  pauseUntil(driver, driver.progress.pauseStart, factor * driver.state.displayDelay);
  // Leaves the end of this pause as the start from which a later pauseUntil can count.
  driver.progress.pauseStart = driver.ui.loop.clock();
}

void yieldToWindows(Driver& driver) {
  driver.state.cardMirror.drop();
  driver.ui.loop.yield();
}

void waitForWindows(Driver& driver) {
  driver.state.cardMirror.drop();
  driver.ui.loop.waitForEvent(kHumanWaitBoundMs);
}

void humanWaitPass(Driver& driver) {
  checkOrientation(driver);
  waitForWindows(driver);
}

void waitForTalkBubble(Driver& driver) {
  while (driver.ui.bidding.talkBubbleOpen()) waitForWindows(driver);
}

void waitForAnimation(Driver& driver) {
  while (driver.ui.table.animationRunning()) {
    if (driver.state.anyRequest()) {
      driver.ui.table.finishAnimations();
      return;
    }
    checkOrientation(driver);
    waitForWindows(driver);
  }
}

}  // namespace skat
