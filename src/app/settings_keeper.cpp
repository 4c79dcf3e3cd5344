#include "app/settings_keeper.h"

#include "app/program_dialogs.h"
#include "storage/settings_file.h"

namespace skat::app {

SettingsKeeper::SettingsKeeper(HumanActions& actions, std::string settingsPath, QWidget& owner)
    : actions_(actions), settingsPath_(std::move(settingsPath)), owner_(owner) {}

void SettingsKeeper::save() {
  if (settingsPath_.empty()) return;
  if (const auto notice = saveFile(settingsPath_, actions_.settings(), false))
    showMessageBox(&owner_, notice->icon, notice->title, notice->text, GameDialogs::Buttons::Ok);
}

void SettingsKeeper::keepSeating(const dialogs::SeatingChoice& seating) {
  pendingSeatingSet_ = true;
  pendingSeating_ = seating;
}

void SettingsKeeper::applyPendingSeating() {
  if (!pendingSeatingSet_) return;
  pendingSeatingSet_ = false;
  dialogs::applySeating(actions_.settings(), pendingSeating_);
  // The end of the hand wrote the settings with the seating it was played
  // with; the file gets the new one back, so that it is kept when the
  // program ends before the next hand is over.
  save();
}

}  // namespace skat::app
