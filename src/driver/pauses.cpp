#include "driver/pauses.h"

#include "driver/orientation.h"

namespace skat {

void pauseUntil(Driver& driver, double start, double seconds) {
  for (;;) {
    const double now = driver.ui.loop.clock();
    if (now - start >= seconds || now < start || driver.state.anyRequest()) break;
    checkOrientation(driver);
    driver.ui.loop.yield();
    driver.ui.loop.sleepMs(10);
  }
}

void timedPause(Driver& driver, double factor) {
  driver.d.pauseStart = driver.ui.loop.clock();
  pauseUntil(driver, driver.d.pauseStart, factor * driver.state.displayDelay);
  driver.d.pauseStart = driver.ui.loop.clock();
}

void humanWaitPass(Driver& driver) {
  checkOrientation(driver);
  driver.ui.loop.waitForEvent(kHumanWaitBoundMs);
}

void waitForTalkBubble(Driver& driver) {
  while (driver.ui.bidding.talkBubbleOpen()) driver.ui.loop.waitForEvent(kHumanWaitBoundMs);
}

void waitForAnimation(Driver& driver) {
  while (driver.ui.table.animationRunning()) {
    if (driver.state.anyRequest()) {
      driver.ui.table.finishAnimations();
      return;
    }
    checkOrientation(driver);
    driver.ui.loop.waitForEvent(kHumanWaitBoundMs);
  }
}

}  // namespace skat
