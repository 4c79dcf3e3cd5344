// The About box: the program's title and version, the address for error
// reports and suggestions, and the legal notice, with a "&System Info..."
// button that opens the System Info window.
//
// What to call when: the table menu's "About" builds an AboutBox with the
// build's version (SKAT_VERSION), the support e-mail setting
// (DriverOptions::supportEmail), the program folder (for the icon) and a
// SystemInfo from collectSystemInfo, and runs it with exec() (modal).
#pragma once

#include <QDialog>
#include <string>

#include "dialogs/system_info.h"
#include "ui/gallery.h"
#include "ui/layout_scale.h"

namespace skat::dialogs {

inline constexpr const char* kProgramTitle = "Skat from Brindle";

// "Version " and the version as major.minor.revision ("2.14" gives
// "Version 2.14.0").
std::string versionLine(const std::string& version);
// The contact line for a support address.
std::string contactLine(const std::string& supportEmail);

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  AboutBox(const std::string& version, const std::string& supportEmail, const std::string& programFolder,
           const SystemInfo& systemInfo, const ui::LayoutScale& layout, QWidget* parent = nullptr);

  // Opens the System Info window over the About box (modal to it).
  void showSystemInfo();

 private:
  SystemInfo systemInfo_;
  ui::LayoutScale layout_;
};

// Gallery pictures: the About box and the System Info window.
bool aboutGalleryShots(const ui::GallerySetup& setup);

}  // namespace skat::dialogs
