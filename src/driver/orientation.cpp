/*
 * Compares the shape of the screen with the shape of the layout and offers a restart when one is
 * upright and the other wide. A refusal is kept in orientationDeclined, because the polling loops
 * call this again and again; the flag falls once the shapes agree.
 */
#include "driver/orientation.h"

#include "driver/hand_saving.h"

namespace skat {

namespace {

constexpr const char* kTurnedText =
    "It looks like you have turned your screen to a different orientation.   Do you want this game to change as "
    "well (you will have to start a new game)?";
constexpr const char* kTurnedTitle = "You can also choose 'cancel' and turn your screen around again";

}  // namespace

void checkOrientation(Driver& driver) {
  if (driver.ui.loop.resolutionForced()) {
    driver.progress.orientationDeclined = true;
    return;
  }
  const EventLoop::Screen screen = driver.ui.loop.screenPixels();
  const EventLoop::Screen layout = driver.ui.loop.layoutSize();
  if (screen.width <= 0 || screen.height <= 0) {
    driver.progress.orientationDeclined = false;
    return;
  }
  // A square screen or layout does not count as turned, since both comparisons are strict.
  const bool turned = (screen.height > screen.width && layout.width > layout.height) ||
                      (screen.width > screen.height && layout.height > layout.width);
  if (!turned) {
    driver.progress.orientationDeclined = false;
    return;
  }
  if (driver.progress.orientationDeclined) return;
  const auto answer =
      driver.ui.dialogs.messageBox(NoticeIcon::Question, kTurnedTitle, kTurnedText, GameDialogs::Buttons::OkCancel);
  if (answer != GameDialogs::Answer::Ok) {
    driver.progress.orientationDeclined = true;
    return;
  }
  // Must come before the restart, which resumes from this temporary hand.
  saveTemporaryHand(driver);
  driver.ui.loop.restartWithResume();
}

}  // namespace skat
