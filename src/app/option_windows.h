// The option windows, opened from the main menu or the table's menus:
// Preferences, Playing Rules, Bidding Rules and the help. Each writes the
// settings it changes and brings the table up to date with them.
#pragma once

#include "app/program_setup.h"
#include "dialogs/main_menu.h"
#include "rules/game_state.h"
#include "rules/human_actions.h"

namespace skat {
class ComputerStrengths;
class SoundPlayer;
}  // namespace skat
namespace skat::table {
class TableWindow;
}

namespace skat::app {

class QtEventLoop;
class SettingsKeeper;
class TablePanels;

class OptionWindows {
 public:
  OptionWindows(const GameState& state, HumanActions& actions, table::TableWindow& table, QtEventLoop& loop,
                const ProgramSetup& setup, SoundPlayer* sound, TablePanels& panels, SettingsKeeper& settings);

  // The computer players' strength that the Bidding Rules dialog shows and
  // changes (without it the dialog shows Standard and changes nothing).
  void setComputerStrengths(ComputerStrengths& strengths) { strengths_ = &strengths; }
  // A change of card faces asked for a new copy of the program, which the
  // program starts once this one has ended and kept its series.
  bool restartAfterEnd() const { return restartAfterEnd_; }

  // The main menu's option buttons.
  void open(dialogs::MenuChoice choice);
  void openPreferences();
  void openPlayingRules();
  void openBiddingRules();

 private:
  bool handInProgress() const;

  const GameState& state_;
  HumanActions& actions_;
  table::TableWindow& table_;
  QtEventLoop& loop_;
  const ProgramSetup& setup_;
  SoundPlayer* sound_;
  TablePanels& panels_;
  SettingsKeeper& settings_;
  ComputerStrengths* strengths_ = nullptr;
  bool restartAfterEnd_ = false;
};

}  // namespace skat::app
