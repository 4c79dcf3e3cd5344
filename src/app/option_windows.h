// The option windows, opened from the main menu or the table's menus:
// Preferences, Playing Rules, Bidding Rules and the help. Each writes the
// settings it changes and brings the table up to date with them.
#pragma once

#include "app/dialog_sound_player.h"
#include "app/program_parts.h"
#include "dialogs/main_menu.h"
#include "dialogs/message_boxes.h"

namespace skat {
class ComputerStrengths;
}  // namespace skat

namespace skat::app {

class SettingsKeeper;
class TablePanels;

class OptionWindows : ProgramPart {
 public:
  OptionWindows(const ProgramParts& parts, TablePanels& panels, SettingsKeeper& settings);

  // The computer players' strength that the Bidding Rules dialog shows and
  // changes (without it the dialog shows Standard and changes nothing).
  void setComputerStrengths(ComputerStrengths& strengths) { strengths_ = &strengths; }
  // A change of card faces asked for a new copy of the program, which the
  // program starts once this one has ended and kept its series.
  bool restartAfterEnd() const { return restartAfterEnd_; }

  // How a failed save of the house rules is told (the tests script it).
  void setMessageBoxes(dialogs::MessageBoxes& boxes) { boxes_ = &boxes; }

  // The main menu's option buttons.
  void open(dialogs::MenuChoice choice);
  void openPreferences();
  void openPlayingRules();
  void openBiddingRules();

 private:
  bool handInProgress() const;
  // Puts the house rules chosen in place and keeps them in their file; a
  // failed write is told, and the choice holds until the program ends.
  void keepHouseRules(const HouseRules& rules);

  TablePanels& panels_;
  SettingsKeeper& settings_;
  DialogSoundPlayer dialogSound_{sound_};
  ComputerStrengths* strengths_ = nullptr;
  dialogs::MessageBoxes* boxes_ = &dialogs::standardMessageBoxes();
  bool restartAfterEnd_ = false;
};

}  // namespace skat::app
