/*
 * Gathers facts about the program, the system, the screen and the sound as text and shows them in
 * a window from which they can be copied. The data runs one way: collectSystemInfo() fills the
 * struct, systemInfoLines() pairs the values with translated labels, and systemInfoText() joins
 * the pairs. The window builds that text once and uses it for both the display and the clipboard,
 * so the two agree. The strings are kept as std::string and converted where they meet Qt.
 */
#include "dialogs/system_info.h"

#include <QApplication>
#include <QAudioDevice>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/button_keys.h"
#include "sound/mixer_volume.h"
#include "ui/program_fonts.h"
#include "ui/qt_text.h"

namespace skat::dialogs {

namespace {

constexpr double kTextPoints = 9.0;
// Fonts grow with the screen, but a plain text window need not grow as much
// as the table.
constexpr double kMaxFontFactor = 1.5;
constexpr int kWindowWidth = 420;  // the least width, pixels
constexpr int kTextMargin = 60;    // frame, scroll bar and window margins, pixels
constexpr int kExtraLines = 6;     // the heading, the buttons and the margins, in lines of text

// A word of the report in the player's language.
std::string translated(const char* text) {
  // Uses the window class's translation context by name, because a free function has no tr() of
  // its own. The callers wrap literals in QT_TRANSLATE_NOOP so that Qt's translation tools can
  // find them.
  return ui::utf8(QCoreApplication::translate("skat::dialogs::SystemInfoWindow", text));
}

std::string pixels(int width, int height) {
  return ui::utf8(
      QCoreApplication::translate("skat::dialogs::SystemInfoWindow", "%1 x %2 pixels").arg(width).arg(height));
}

std::string standardName(ui::StandardSize size) {
  const ui::PixelSize standard = ui::standardPixels(size);
  return std::to_string(standard.width) + " x " + std::to_string(standard.height);
}

}  // namespace

SystemInfo collectSystemInfo(const std::string& programVersion, const ui::LayoutScale& layout,
                             const std::string& programFolder, const std::string& dataFolder) {
  SystemInfo info;
  info.programVersion = programVersion;
  info.operatingSystem = ui::utf8(QSysInfo::prettyProductName() + " (" + QSysInfo::kernelType() + " " +
                                  QSysInfo::kernelVersion() + ", " + QSysInfo::currentCpuArchitecture() + ")");
  // qVersion() is the library in use at run time, QT_VERSION_STR the one the program was compiled
  // against; they can differ with a shared Qt.
  info.qtVersion = ui::utf8(
      QCoreApplication::translate("skat::dialogs::SystemInfoWindow", "%1 (built with %2), platform %3")
          .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR), QGuiApplication::platformName()));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Qt gives this size in device-independent pixels, hence the factor added below: a screen of
    // 3840 x 2160 at a ratio of 2 reads "1920 x 1080 pixels, scaled by 2".
    const QSize size = screen->size();
    info.screenSize = pixels(size.width(), size.height());
    if (screen->devicePixelRatio() != 1.0) {
      info.screenSize += ui::utf8(QCoreApplication::translate("skat::dialogs::SystemInfoWindow", ", scaled by %1")
                                      .arg(screen->devicePixelRatio()));
    }
  } else {
    info.screenSize = translated(QT_TRANSLATE_NOOP("skat::dialogs::SystemInfoWindow", "no screen found"));
  }
  info.layoutSize = ui::utf8(
      QCoreApplication::translate("skat::dialogs::SystemInfoWindow", "%1, card pictures for %2")
          .arg(ui::qt(pixels(layout.widthPixels(), layout.heightPixels())), ui::qt(standardName(layout.standardSize))));
  info.programFolder = programFolder;
  info.dataFolder = dataFolder;
  const QAudioDevice output = QMediaDevices::defaultAudioOutput();
  info.audioOutputFound = !output.isNull();
  if (info.audioOutputFound) info.audioOutput = ui::utf8(output.description());
  MixerVolume mixer;
  VolumeControl control;
  // The mixer is searched only if it opened, and the control's name is read only if one was found;
  // otherwise mixerControl stays empty.
  info.mixerFound = mixer.isOpen() && mixer.findVolumeControl(control);
  if (info.mixerFound) info.mixerControl = control.name;
  return info;
}

std::vector<std::pair<std::string, std::string>> systemInfoLines(const SystemInfo& info) {
  // Three results: "not found" whatever the name, plain "found" for a device without a name, and
  // otherwise the name as well, as in "found: Speakers".
  auto found = [](bool yes, const std::string& name) {
    if (!yes) return translated(QT_TRANSLATE_NOOP("skat::dialogs::SystemInfoWindow", "not found"));
    if (name.empty()) return translated(QT_TRANSLATE_NOOP("skat::dialogs::SystemInfoWindow", "found"));
    return ui::utf8(QCoreApplication::translate("skat::dialogs::SystemInfoWindow", "found: %1").arg(ui::qt(name)));
  };
  return {
      {translated(QT_TRANSLATE_NOOP("skat::dialogs::SystemInfoWindow", "Program version")), info.programVersion},
      {translated(QT_TRANSLATE_NOOP("skat::dialogs::SystemInfoWindow", "Operating system")), info.operatingSystem},
      {translated(QT_TRANSLATE_NOOP("skat::dialogs::SystemInfoWindow", "Qt version")), info.qtVersion},
      {translated(QT_TRANSLATE_NOOP("skat::dialogs::SystemInfoWindow", "Screen size")), info.screenSize},
      {translated(QT_TRANSLATE_NOOP("skat::dialogs::SystemInfoWindow", "Layout size")), info.layoutSize},
      {translated(QT_TRANSLATE_NOOP("skat::dialogs::SystemInfoWindow", "Program folder")), info.programFolder},
      {translated(QT_TRANSLATE_NOOP("skat::dialogs::SystemInfoWindow", "Data folder")), info.dataFolder},
      {translated(QT_TRANSLATE_NOOP("skat::dialogs::SystemInfoWindow", "Audio output")),
       found(info.audioOutputFound, info.audioOutput)},
      {translated(QT_TRANSLATE_NOOP("skat::dialogs::SystemInfoWindow", "Mixer volume control")),
       found(info.mixerFound, info.mixerControl)},
  };
}

std::string systemInfoText(const SystemInfo& info) {
  std::string text;
  // Each pair ends with a line break, the last one too, so the text has an empty piece at its end
  // when it is split.
  for (const auto& [label, value] : systemInfoLines(info)) text += label + ": " + value + "\n";
  return text;
}

// The text is fixed here, in the language of the moment; later changes to info don't reach an open
// window.
SystemInfoWindow::SystemInfoWindow(const SystemInfo& info, const ui::LayoutScale& layout, QWidget* parent)
    : QDialog(parent), text_(systemInfoText(info)) {
  enterPressesFocusedButton(*this);
  setObjectName("systemInfoWindow");
  setWindowTitle(tr("System Information"));
  setModal(true);
  // The scale is held between 1.0 and 1.5: 0.8 becomes 1.0, 1.2 stays and 2.0 becomes 1.5.
  const int textPixels = layout.fontPixels(kTextPoints, std::clamp(layout.fontScale, 1.0, kMaxFontFactor));
  setFont(ui::programFont(ui::FontFace::Arial, textPixels));

  auto* column = new QVBoxLayout(this);
  auto* heading = new QLabel(tr("Please copy this into your error report:"), this);
  column->addWidget(heading);
  auto* report = new QPlainTextEdit(this);
  report->setObjectName("systemInfoText");
  report->setReadOnly(true);
  // Long folder paths wrap when the screen limit below makes the window narrower than the longest
  // line.
  report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  report->setFont(ui::programFont(ui::FontFace::CourierNew, textPixels));
  report->setPlainText(ui::qt(text_));
  heading->setBuddy(report);
  report->setAccessibleName(tr("System Information"));
  // The stretch of 1 gives the report the extra height when the window grows.
  column->addWidget(report, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* copy = new QPushButton(tr("&Copy"), this);
  copy->setObjectName("systemInfoCopy");
  copy->setToolTip(tr("Copy the system information to the clipboard"));
  auto* close = new QPushButton(tr("&Close"), this);
  close->setObjectName("systemInfoClose");
  close->setDefault(true);
  buttons->addWidget(copy);
  buttons->addWidget(close);
  column->addLayout(buttons);
  connect(copy, &QPushButton::clicked, this, &SystemInfoWindow::copyToClipboard);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  // Room for the longest line and every line of the report, within the screen.
  const QFontMetrics metrics(report->font());
  // The heading is measured in the report's font, though it is shown in the window's own, so its
  // width is an estimate.
  int longest = metrics.horizontalAdvance(heading->text());
  int lines = 0;
  for (const QString& line : ui::qt(text_).split('\n')) {
    longest = std::max(longest, metrics.horizontalAdvance(line));
    ++lines;
  }
  // Nine pairs split into ten pieces, the last one empty; with the six extra lines and a line
  // spacing of 15 the height is 240. A longest line of 300 needs 360 pixels, so the least width of
  // 420 applies.
  QSize size(std::max(kWindowWidth, longest + kTextMargin), metrics.lineSpacing() * (lines + kExtraLines));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Width and height are limited separately to nine tenths of the free area: 1920 x 1040 allows
    // at most 1728 x 936.
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  resize(size);
}

// Copies the whole report whatever is selected in the view, and without the line breaks that
// wrapping shows there.
void SystemInfoWindow::copyToClipboard() { QApplication::clipboard()->setText(ui::qt(text_)); }

}  // namespace skat::dialogs
