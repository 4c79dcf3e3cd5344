// What the program's windows share however the game is played, by a person
// (ProgramWindows) or by autoplay (AutoplayWindows): the table window with
// its panels, the bidding on it, the settings kept, the option windows and
// the table's menu commands, wired to the table window's signals. Each kind
// adds its own modal dialogs, announcer and course of the session; the
// driver gets them all through roles().
#pragma once

#include <QObject>
#include <memory>

#include "app/option_windows.h"
#include "app/program_bidding.h"
#include "app/program_parts.h"
#include "app/settings_keeper.h"
#include "app/table_command_runner.h"
#include "app/table_panels.h"
#include "driver/game_events.h"
#include "driver/game_windows.h"

namespace skat::app {

class ReviewHostOnTable;

class WindowsOnTable : public QObject {
  Q_OBJECT

 public:
  ~WindowsOnTable() override;

  // The driver's references to the windows, one per role.
  virtual WindowRoles roles() = 0;

  TablePanels& panels() { return panels_; }
  SettingsKeeper& settings() { return settings_; }
  OptionWindows& options() { return options_; }
  TableCommandRunner& commands() { return *commands_; }

 protected:
  WindowsOnTable(const GameState& state, HumanActions& actions, table::TableWindow& table, QtEventLoop& loop,
                 ProgramSetup setup, SoundPlayer* sound);
  // Once the kind's own roles are made: the review and the table's commands
  // use them, and the table's signals are connected.
  void connectTable(BiddingWindows& bidding, GameDialogs& dialogs, Announcer& announcer);

  const GameState& state_;
  HumanActions& actions_;
  table::TableWindow& table_;
  QtEventLoop& loop_;
  ProgramSetup setup_;
  SoundPlayer* sound_;
  ProgramParts parts_;                             // the above, for each unit
  std::unique_ptr<ReviewHostOnTable> reviewHost_;  // before the panels: their review holds it
  TablePanels panels_;
  SettingsKeeper settings_;
  ProgramBidding bidding_;
  OptionWindows options_;
  std::unique_ptr<TableCommandRunner> commands_;
};

// A deal thrown in has no end-of-hand window; the seating chosen during it
// takes effect with the next deal all the same.
class SeatingAfterThrowIn : public GameEvents {
 public:
  explicit SeatingAfterThrowIn(SettingsKeeper& settings) : settings_(settings) {}
  void handOver(bool thrownIn) override {
    if (thrownIn) settings_.applyPendingSeating();
  }

 private:
  SettingsKeeper& settings_;
};

}  // namespace skat::app
