#include "driver/pauses.h"

#include "driver/orientation.h"

namespace skat {

void pauseUntil(Driver& driver, double start, double seconds) {
  for (;;) {
    const double now = driver.ui.clock();
    if (now - start >= seconds || now < start || driver.state.anyRequest()) break;
    checkOrientation(driver);
    driver.ui.yield();
    driver.ui.sleepMs(10);
  }
}

void timedPause(Driver& driver, double factor) {
  driver.d.pauseStart = driver.ui.clock();
  pauseUntil(driver, driver.d.pauseStart, factor * driver.state.displayDelay);
  driver.d.pauseStart = driver.ui.clock();
}

void pollPass(Driver& driver) {
  checkOrientation(driver);
  driver.ui.yield();
  driver.ui.sleepMs(10);
}

void waitForTalkBubble(Driver& driver) {
  while (driver.ui.talkBubbleOpen()) {
    driver.ui.yield();
    driver.ui.sleepMs(10);
  }
}

}  // namespace skat
