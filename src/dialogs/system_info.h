// What the program can tell about the system it runs on, for error reports:
// the operating system, Qt, the screen and the table's layout size, the
// folders, and whether an audio output and a mixer were found. The System
// Info window shows it with a button that copies it to the clipboard.
//
// What to call when: the About box's "&System Info..." opens the window with
// the SystemInfo that the About box was given; collectSystemInfo fills
// everything Qt and the mixer can tell, so callers usually pass its result.
#pragma once

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

#include "ui/layout_scale.h"

class QPlainTextEdit;

namespace skat::dialogs {

struct SystemInfo {
  std::string programVersion;
  std::string operatingSystem;
  std::string qtVersion;
  std::string screenSize;
  std::string layoutSize;
  std::string programFolder;
  std::string dataFolder;
  bool audioOutputFound = false;
  std::string audioOutput;  // the output's name when found
  bool mixerFound = false;
  std::string mixerControl;  // the volume control's name when found
};

// Fills what Qt, the layout and the sound card can tell. The folders are
// given as the program uses them.
SystemInfo collectSystemInfo(const std::string& programVersion, const ui::LayoutScale& layout,
                             const std::string& programFolder, const std::string& dataFolder);

// The report as label and value pairs, in the order shown.
std::vector<std::pair<std::string, std::string>> systemInfoLines(const SystemInfo& info);
// The report as plain text, one "label: value" line each, for the clipboard.
std::string systemInfoText(const SystemInfo& info);

class SystemInfoWindow : public QDialog {
  Q_OBJECT

 public:
  SystemInfoWindow(const SystemInfo& info, const ui::LayoutScale& layout, QWidget* parent = nullptr);

  // Puts the report on the clipboard (the "&Copy" button).
  void copyToClipboard();

 private:
  std::string text_;
};

}  // namespace skat::dialogs
