/*
 * Carries the closing sequence shared by the option dialogs: store() takes over the widgets'
 * values, writeSettings() saves them, then done() ends the dialog. Only a false store() stops
 * this; a failed save is reported and the dialog still closes. The close box either follows the
 * same path or rejects without storing, as closeBoxStores_ says.
 */
#include "dialogs/option_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "dialogs/button_keys.h"
#include "dialogs/option_frame.h"
#include "storage/settings_file.h"

namespace skat::dialogs {

OptionDialog::OptionDialog(Settings& settings, bool closeBoxStores, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      settings_(settings),
      closeBoxStores_(closeBoxStores) {
  enterPressesFocusedButton(*this);
  setModal(true);
  continue_ = makeContinueButton(this);
  connect(continue_, &QPushButton::clicked, this, &OptionDialog::pressContinue);
}

void OptionDialog::writeSettings() {
  if (settingsPath_.empty()) return;
  if (const auto notice = saveFile(settingsPath_, settingsToWrite(), false)) boxes_->tell(this, *notice);
}

void OptionDialog::addContinueButton(QGridLayout& grid, int row, int column, int columnSpan, Qt::Alignment alignment) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  // Needs a font sized in pixels to be set beforehand; pixelSize() is -1 for a font given in
  // points.
  continue_->setMinimumWidth(font().pixelSize() * 8);
  buttons->addWidget(continue_, 0, alignment);
  grid.addLayout(buttons, row, column, 1, columnSpan);
}

void OptionDialog::pressContinue() {
  if (closing_) return;
  if (!store()) return;
  writeSettings();
  // Set around done() so that a close event or second press arriving meanwhile does not store and
  // save again.
  closing_ = true;
  done(QDialog::Accepted);
  closing_ = false;
}

void OptionDialog::reject() { pressContinue(); }  // Esc is the same as Continue

void OptionDialog::closeEvent(QCloseEvent* event) {
  if (closeBoxStores_) {
    pressContinue();
  } else if (!closing_) {
    closing_ = true;
    done(QDialog::Rejected);
    closing_ = false;
  }
  event->accept();
}

}  // namespace skat::dialogs
