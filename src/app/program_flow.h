// The course of the session for a person: the start-up windows (splash
// screen, notices, the main menu and a kept series), the table shown for the
// screen, the main menu again in the middle of a game, and the human's turns.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "app/program_setup.h"
#include "driver/game_windows.h"
#include "rules/game_state.h"
#include "rules/human_actions.h"
#include "storage/hand_record.h"

namespace skat {
class SoundPlayer;
}
namespace skat::table {
class TableWindow;
}

namespace skat::app {

class OptionWindows;
class QtEventLoop;
class TablePanels;

class ProgramFlow : public GameFlow {
 public:
  ProgramFlow(const GameState& state, HumanActions& actions, table::TableWindow& table, QtEventLoop& loop,
              const ProgramSetup& setup, SoundPlayer* sound, TablePanels& panels, OptionWindows& options);

  void humanTurn(HumanTurn turn) override;
  void startUpWindows(bool resume) override;

  // A series left unfinished the last time (kept at `path`): the first main
  // menu offers to continue it; "&Start Game" forgets it.
  void offerKeptSeries(const HandRecordBytes& record, std::string path);
  // A message for the player, shown once before the first main menu.
  void addStartUpNotice(QString text) { startUpNotices_.push_back(std::move(text)); }

  // The main menu, at the start or in the middle of a game; false on quit.
  bool runMainMenu(bool midGame);
  // The table window laid out for the screen (the panels made the first
  // time) and shown maximised, or at the size the command line forced.
  void showTable();

 private:
  void showStartUpNotices();

  const GameState& state_;
  HumanActions& actions_;
  table::TableWindow& table_;
  QtEventLoop& loop_;
  const ProgramSetup& setup_;
  SoundPlayer* sound_;
  TablePanels& panels_;
  OptionWindows& options_;
  bool menuShownBefore_ = false;
  std::optional<HandRecordBytes> keptSeries_;
  std::string keptSeriesPath_;
  std::vector<QString> startUpNotices_;
};

// The title of the program's own message boxes.
inline constexpr const char* kProgramTitle = "Skat from Brindle";

}  // namespace skat::app
