#include "driver/error_trap.h"

#include "storage/error_log.h"

namespace skat {

namespace {

constexpr const char* kTitle = "Nobody's Perfect";

std::string logPath(const Driver& driver) { return driver.options.dataFolder + kErrorLogFile; }

}  // namespace

void reportFatalError(Driver& driver, const ErrorReport& error, int step) {
  if (error.number == kErrorOutOfMemory) {
    driver.ui.dialogs.messageBox(NoticeIcon::Error, kTitle,
                                 "Not enough MEMORY to run line " + std::to_string(step) + " of main module",
                                 GameDialogs::Buttons::Ok);
    return;
  }
  writeErrorLog(driver.state, logPath(driver), error.number, step);
  driver.ui.dialogs.messageBox(
      NoticeIcon::Error, kTitle,
      "error " + std::to_string(error.number) + " (" + error.description + ") at line " + std::to_string(step) +
          " of main module.    An error log file has been created.   The file is called  " + logPath(driver) +
          "    Please copy this file name and attach the file to an email to the program author  " +
          driver.options.supportEmail + "  so that the problem can be fixed.",
      GameDialogs::Buttons::Ok);
}

void sendErrorInfo(Driver& driver) {
  const Notice thanks = sendErrorInfo(driver.state, logPath(driver), driver.options.supportEmail);
  driver.ui.dialogs.messageBox(thanks.icon, thanks.title, thanks.text, GameDialogs::Buttons::Ok);
}

}  // namespace skat
