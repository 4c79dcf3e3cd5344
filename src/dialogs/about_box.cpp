/*
 * Builds the About dialog in code and opens the System Info window over it on request. Two free
 * functions form the version and contact lines, which the constructor puts into labels. One font
 * factor, limited at both ends, scales text, icon and widths together, and the size is fixed once
 * all widgets are in place. The system information is copied into the dialog, so the second window
 * shows what was collected before the box opened.
 */
#include "dialogs/about_box.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/button_keys.h"
#include "ui/program_fonts.h"
#include "ui/qt_text.h"

namespace skat::dialogs {

namespace {

constexpr int kVersionParts = 3;
constexpr double kTextPoints = 8.25;
constexpr double kTitlePoints = 13.5;
constexpr double kMaxFontFactor = 1.5;
constexpr int kIconPixels = 64;
constexpr int kTextWidth = 360;  // design pixels; grows with the font

// The macro only marks the text for translation; tr() in the constructor does the lookup. The
// context given here has to match the class's full name, or the translation is not found.
constexpr const char* kLegalNotice = QT_TRANSLATE_NOOP(
    "skat::dialogs::AboutBox",
    "Copyright \u00A9 Brindle Software. All rights reserved.\n"
    "This program is provided as it is, without warranty of any kind. Brindle Software is not liable for any "
    "loss or damage that comes from using it.");

}  // namespace

// Fills up missing parts with zeros: "2.14" has one dot, so two parts, and gets one ".0" to become
// "2.14.0". An empty version starts as "0" and becomes "0.0.0"; one with three or more parts stays
// as it is.
std::string versionLine(const std::string& version) {
  std::string full = version.empty() ? std::string("0") : version;
  const auto dots = std::count(full.begin(), full.end(), '.');
  for (auto part = dots + 1; part < kVersionParts; ++part) full += ".0";
  // A free function has no tr() of its own, so the dialog's context is named in full.
  return ui::utf8(QCoreApplication::translate("skat::dialogs::AboutBox", "Version %1").arg(ui::qt(full)));
}

std::string contactLine(const std::string& supportEmail) {
  return ui::utf8(QCoreApplication::translate(
                      "skat::dialogs::AboutBox",
                      "Please contact %1 to lodge any error reports or suggestions on improvements to the game.")
                      .arg(ui::qt(supportEmail)));
}

AboutBox::AboutBox(const std::string& version, const std::string& supportEmail, const std::string& programFolder,
                   const SystemInfo& systemInfo, const ui::LayoutScale& layout, QWidget* parent)
    : QDialog(parent), systemInfo_(systemInfo), layout_(layout) {
  enterPressesFocusedButton(*this);
  setObjectName("aboutBox");
  setWindowTitle(tr("About %1").arg(QString::fromUtf8(kProgramTitle)));
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // A font scale of 0.8 counts as 1.0 and one of 2.0 as 1.5, so the icon is between 64 and 96
  // pixels wide and the text column between 360 and 540.
  const double factor = std::clamp(layout.fontScale, 1.0, kMaxFontFactor);
  const int textPixels = layout.fontPixels(kTextPoints, factor);
  setFont(ui::programFont(ui::FontFace::Arial, textPixels, {.bold = true}));

  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* icon = new QLabel(this);
  icon->setObjectName("aboutIcon");
  // The file name is appended directly, so the folder has to end with a slash.
  const QPixmap picture(ui::qt(programFolder + "skat.png"));
  const int iconPixels = static_cast<int>(kIconPixels * factor);
  // If the picture can't be loaded the label stays empty, but the fixed size below keeps its room,
  // and the texts do not shift.
  if (!picture.isNull())
    icon->setPixmap(picture.scaled(iconPixels, iconPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  icon->setFixedSize(iconPixels, iconPixels);
  top->addWidget(icon, 0, Qt::AlignTop);

  auto* texts = new QVBoxLayout;
  auto* title = new QLabel(kProgramTitle, this);
  title->setObjectName("lblTitle");
  title->setAlignment(Qt::AlignCenter);
  title->setFont(ui::programFont(ui::FontFace::Arial, layout.fontPixels(kTitlePoints, factor), {.bold = true}));
  auto* versionLabel = new QLabel(ui::qt(versionLine(version)), this);
  versionLabel->setObjectName("lblVersion");
  auto* description = new QLabel(ui::qt(contactLine(supportEmail)), this);
  description->setObjectName("lblDescription");
  description->setWordWrap(true);
  // Lets the user select and copy the address.
  description->setTextInteractionFlags(Qt::TextSelectableByMouse);
  texts->addWidget(title);
  texts->addWidget(versionLabel);
  texts->addSpacing(6);
  texts->addWidget(description);
  top->addLayout(texts, 1);
  column->addLayout(top);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  column->addWidget(line);

  auto* disclaimer = new QLabel(tr(kLegalNotice), this);
  disclaimer->setObjectName("lblDisclaimer");
  disclaimer->setAlignment(Qt::AlignCenter);
  disclaimer->setWordWrap(true);
  disclaimer->setFont(ui::programFont(ui::FontFace::Arial, textPixels));
  column->addWidget(disclaimer);

  auto* buttons = new QHBoxLayout;
  auto* systemInfoButton = new QPushButton(tr("&System Info..."), this);
  systemInfoButton->setObjectName("aboutSystemInfo");
  // Qt makes push buttons in a dialog auto-default; switching that off here leaves OK as the
  // default button.
  systemInfoButton->setAutoDefault(false);
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName("aboutOk");
  ok->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(systemInfoButton);
  column->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(systemInfoButton, &QPushButton::clicked, this, &AboutBox::showSystemInfo);

  // At factor 1.0 this gives 360 + 64 = 424 pixels, with a description at least 340 wide. The
  // minimum matters because a word-wrapped label could otherwise be squeezed into a narrow, tall
  // column.
  const int width = static_cast<int>(kTextWidth * factor) + iconPixels;
  description->setMinimumWidth(static_cast<int>(kTextWidth * factor) - 20);
  setMinimumWidth(width);
  setSizeGripEnabled(false);
  adjustSize();
  // Has to come after all widgets and minimum widths are set, as the size hint is computed from
  // them.
  setFixedSize(sizeHint());
}

// open() returns at once, so the window can't be a local variable. It deletes itself when closed,
// and as a child of the box it goes with the box at the latest.
void AboutBox::showSystemInfo() {
  auto* window = new SystemInfoWindow(systemInfo_, layout_, this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->open();
}

// Uses fixed sample values so that the texts in the pictures do not depend on the machine; the
// icon still comes from the setup's program folder.
bool aboutGalleryShots(const ui::GallerySetup& setup) {
  SystemInfo info;
  info.programVersion = "2.14";
  info.operatingSystem = "Debian GNU/Linux 12 (bookworm) (linux 6.1.0, x86_64)";
  info.qtVersion = "6.4.2 (built with 6.4.2), platform xcb";
  info.screenSize = "1920 x 1080 pixels";
  info.layoutSize = "1920 x 1080 pixels, card pictures for 1600 x 1200";
  info.programFolder = "/usr/share/skat/";
  info.dataFolder = "/home/player/.local/share/Brindle Software/skat/";
  info.audioOutputFound = true;
  info.audioOutput = "Built-in Audio Analog Stereo";
  info.mixerFound = false;
  const ui::LayoutScale layout = setup.layout();
  bool saved = true;
  AboutBox about("2.14", "skat-support@brindle.example", setup.programFolder, info, layout);
  saved = ui::saveShot(about, setup, "dialog-about") && saved;
  SystemInfoWindow window(info, layout);
  // saveShot() stands before the && so that this picture is taken even if the first one failed;
  // the result is true only if both were saved.
  saved = ui::saveShot(window, setup, "dialog-system-info") && saved;
  return saved;
}

}  // namespace skat::dialogs
