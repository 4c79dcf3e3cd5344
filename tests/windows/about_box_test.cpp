// The About box shows the version it is given and the contact line of the
// support address; System Info shows and copies the system report.
#include "dialogs/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/layout_scale.h"

namespace {

using skat::dialogs::AboutBox;
using skat::dialogs::SystemInfo;
using skat::dialogs::SystemInfoWindow;

// Missing parts are filled up with zeros from the right: "3" becomes 3.0.0 and an empty version
// 0.0.0, while "2.14.3" already has its three parts and stays as it is.
TEST(AboutBoxTest, VersionLineHasThreeParts) {
  const struct {
    const char* version;
    const char* line;
  } cases[] = {{"2.14", "Version 2.14.0"}, {"2.14.3", "Version 2.14.3"}, {"3", "Version 3.0.0"}, {"", "Version 0.0.0"}};
  for (const auto& c : cases) EXPECT_EQ(skat::dialogs::versionLine(c.version), c.line) << c.version;
}

// Fixed values instead of those of the machine, so that the report can be compared word for word.
// One device is found and the other is not, which brings both wordings into the text.
SystemInfo madeUpInfo() {
  SystemInfo info;
  info.programVersion = "2.14";
  info.operatingSystem = "Test OS";
  info.dataFolder = "/home/player/.local/share/Brindle Software/skat/";
  info.audioOutputFound = false;
  info.mixerFound = true;
  info.mixerControl = "Master";
  return info;
}

// The widgets are looked up by object name, so renaming one in the dialog makes findChild return
// null and the test crash at that line.
TEST(AboutBoxTest, ShowsVersionContactAndOpensSystemInfoThatCopies) {
  const skat::ui::LayoutScale layout = skat::ui::layoutForScreen(1024, 768);
  AboutBox about("2.14", "help@example.org", SKAT_PROGRAM_FOLDER, madeUpInfo(), layout);
  about.show();
  EXPECT_EQ(about.windowTitle(), "About Skat from Brindle");
  EXPECT_EQ(about.findChild<QLabel*>("lblTitle")->text(), "Skat from Brindle");
  EXPECT_EQ(about.findChild<QLabel*>("lblVersion")->text(), "Version 2.14.0");
  EXPECT_EQ(about.findChild<QLabel*>("lblDescription")->text(),
            "Please contact help@example.org to lodge any error reports or suggestions on improvements to the game.");
  EXPECT_FALSE(about.findChild<QLabel*>("lblDisclaimer")->text().isEmpty());
  EXPECT_FALSE(about.findChild<QLabel*>("aboutIcon")->pixmap().isNull()) << "skat.png was not found";
  EXPECT_TRUE(about.findChild<QPushButton*>("aboutOk")->isDefault());

  about.findChild<QPushButton*>("aboutSystemInfo")->click();
  // The window is expected as a child of the About box once the button is clicked. The ASSERT
  // stops the test here because the lines below use the pointer.
  auto* window = about.findChild<SystemInfoWindow*>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  const QString report = window->findChild<QPlainTextEdit*>("systemInfoText")->toPlainText();
  EXPECT_TRUE(report.contains("Data folder: /home/player/.local/share/Brindle Software/skat/"));
  EXPECT_TRUE(report.contains("Audio output: not found"));
  EXPECT_TRUE(report.contains("Mixer volume control: found: Master"));
  window->findChild<QPushButton*>("systemInfoCopy")->click();
  // A second madeUpInfo() gives the same text as the one handed to the dialog, since its values
  // are fixed.
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), skat::dialogs::systemInfoText(madeUpInfo()));
  window->close();
}

// These values come from the machine that runs the test. Only what the test passes in is compared
// exactly; the operating system must merely be filled in, and for the audio output just the label
// is looked for.
TEST(AboutBoxTest, CollectedInfoNamesQtTheLayoutAndTheFolders) {
  const SystemInfo info =
      skat::dialogs::collectSystemInfo("2.14", skat::ui::layoutForScreen(1366, 768), "/usr/share/skat/", "/data/");
  EXPECT_FALSE(info.operatingSystem.empty());
  EXPECT_NE(info.qtVersion.find(qVersion()), std::string::npos);
  // The card pictures have a size of their own in the report: a 1366 x 768 screen gets the set for
  // 1280 x 1024.
  EXPECT_EQ(info.layoutSize, "1366 x 768 pixels, card pictures for 1280 x 1024");
  EXPECT_EQ(info.programFolder, "/usr/share/skat/");
  EXPECT_EQ(info.dataFolder, "/data/");
  const std::string text = skat::dialogs::systemInfoText(info);
  EXPECT_NE(text.find("Program version: 2.14\n"), std::string::npos);
  EXPECT_NE(text.find("Audio output: "), std::string::npos);
}

}  // namespace
