// What the three option dialogs (Preferences, Playing Rules, Bidding Rules)
// have in common: modal, fixed size, shown with the stored values; "&Continue"
// and Esc store the choices into the Settings and, when the program gave the
// settings file, write it (saveFile) and show its message if that fails.
#pragma once

#include <QDialog>
#include <string>

#include "dialogs/message_boxes.h"
#include "rules/settings.h"

class QGridLayout;
class QPushButton;

namespace skat::dialogs {

class OptionDialog : public QDialog {
  Q_OBJECT
 public:
  void setMessageBoxes(MessageBoxes& boxes) { boxes_ = &boxes; }
  // The settings file that "&Continue" writes; without it the caller saves.
  void setSettingsFile(std::string path) { settingsPath_ = std::move(path); }

  // Stores the choices, writes the settings file and closes the dialog.
  void pressContinue();
  // Esc.
  void reject() override;
  QPushButton& continueButton() { return *continue_; }

 protected:
  OptionDialog(Settings& settings, bool closeBoxStores, QWidget* parent);
  // Turns the widgets into settings; false keeps the dialog open.
  virtual bool store() = 0;
  // The settings to write; normally the settings themselves.
  virtual Settings settingsToWrite() const { return settings_; }
  // Writes the settings file now (after Re-set as well as on Continue).
  void writeSettings();
  // "&Continue", at least eight letters wide, at the right of a place in the
  // dialog's grid.
  void addContinueButton(QGridLayout& grid, int row, int column, int columnSpan = 1, Qt::Alignment alignment = {});
  MessageBoxes& boxes() { return *boxes_; }

  void closeEvent(QCloseEvent* event) override;

  Settings& settings_;
  QPushButton* continue_ = nullptr;

 private:
  MessageBoxes* boxes_ = &standardMessageBoxes();
  std::string settingsPath_;
  bool closeBoxStores_;
  bool closing_ = false;
};

}  // namespace skat::dialogs
