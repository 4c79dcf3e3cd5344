/*
 * Turns a failure into a message box and, where there is a data folder, an error log. Both entry
 * points build the same log path, so a reported failure and the player's own request name the same
 * file.
 */
#include "driver/error_trap.h"

#include "storage/error_log.h"

namespace skat {

namespace {

constexpr const char* kTitle = "Nobody's Perfect";

// No separator is put in between, so the folder has to bring its own trailing slash.
std::string logPath(const Driver& driver) { return driver.options.dataFolder + kErrorLogFile; }

}  // namespace

void reportFatalError(Driver& driver, const ErrorReport& error, int step) {
  // Tested first, so that neither the log nor the longer texts are attempted when memory has run
  // out.
  if (error.number == kErrorOutOfMemory) {
    driver.ui.dialogs.messageBox(NoticeIcon::Error, kTitle,
                                 "Not enough MEMORY to run line " + std::to_string(step) + " of main module",
                                 GameDialogs::Buttons::Ok);
    return;
  }
  const std::string head = "error " + std::to_string(error.number) + " (" + error.description + ") at line " +
                           std::to_string(step) + " of main module.";
  // The simulator and the program's autoplay have no data folder: they
  // write no file of the player's, and the report goes to the error output.
  if (driver.options.dataFolder.empty()) {
    driver.ui.dialogs.messageBox(NoticeIcon::Error, kTitle, head, GameDialogs::Buttons::Ok);
    return;
  }
  // A result that tests true is the failure: its reason follows the usual head, so the error
  // number and step still reach the player.
  if (const auto failure = writeErrorLog(driver.state, logPath(driver), error.number, step)) {
    driver.ui.dialogs.messageBox(NoticeIcon::Error, kTitle,
                                 head + "    " + errorLogNotWritten(driver.state, logPath(driver), *failure),
                                 GameDialogs::Buttons::Ok);
    return;
  }
  driver.ui.dialogs.messageBox(
      NoticeIcon::Error, kTitle,
      head + "    An error log file has been created.   The file is called  " + logPath(driver) +
          "    Please copy this file name and attach the file to an email to the program author  " +
          driver.options.supportEmail + "  so that the problem can be fixed.",
      GameDialogs::Buttons::Ok);
}

void sendErrorInfo(Driver& driver) {
  // The three arguments select the other overload, so this is not a recursion.
  const Notice thanks = sendErrorInfo(driver.state, logPath(driver), driver.options.supportEmail);
  driver.ui.dialogs.messageBox(thanks.icon, thanks.title, thanks.text, GameDialogs::Buttons::Ok);
}

}  // namespace skat
