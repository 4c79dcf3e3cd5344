// The table's menu commands that open windows of the program or end it: the
// reviews (bids, skat, tricks, card summary, score card, score table), saving
// a hand, Replay This Hand, the option windows, help, About, the error report
// and File › Exit. The table's own commands (the requests, the hand order)
// it handles itself.
#pragma once

#include "app/program_setup.h"
#include "rules/game_state.h"
#include "rules/human_actions.h"
#include "table/table_commands.h"

namespace skat {
class Announcer;
class GameDialogs;
class SoundPlayer;
}  // namespace skat
namespace skat::table {
class TableWindow;
}

namespace skat::app {

class OptionWindows;
class ProgramBidding;
class QtEventLoop;
class TablePanels;

class TableCommandRunner {
 public:
  TableCommandRunner(const GameState& state, HumanActions& actions, table::TableWindow& table, QtEventLoop& loop,
                     const ProgramSetup& setup, SoundPlayer* sound, TablePanels& panels, ProgramBidding& bidding,
                     GameDialogs& dialogs, Announcer& announcer, OptionWindows& options);

  // A command's own window runs a loop of its own; a second command while
  // one runs is not taken (but Replay This Hand keeps the hand all the same).
  void run(table::TableCommand command);

 private:
  void exitProgram();
  void saveHand();
  void reviewBids();
  void cardSummary();
  void reviewScoreCard();

  const GameState& state_;
  HumanActions& actions_;
  table::TableWindow& table_;
  QtEventLoop& loop_;
  const ProgramSetup& setup_;
  SoundPlayer* sound_;
  TablePanels& panels_;
  ProgramBidding& bidding_;
  GameDialogs& dialogs_;
  Announcer& announcer_;
  OptionWindows& options_;
  bool inCommand_ = false;
};

}  // namespace skat::app
