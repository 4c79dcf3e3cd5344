// The table's menu commands that open windows of the program or end it: the
// reviews (bids, skat, tricks, card summary, score card, tournament list, score table), saving
// a hand, Replay This Hand, the option windows, help, About, the error report
// and File › Exit. The table's own commands (the requests, the hand order)
// it handles itself.
#pragma once

#include "app/program_parts.h"
#include "table/table_commands.h"

namespace skat {
class Announcer;
class GameDialogs;
}  // namespace skat

namespace skat::app {

class OptionWindows;
class ProgramBidding;
class TablePanels;

class TableCommandRunner : ProgramPart {
 public:
  TableCommandRunner(const ProgramParts& parts, TablePanels& panels, ProgramBidding& bidding, GameDialogs& dialogs,
                     Announcer& announcer, OptionWindows& options);

  // A command's own window runs a loop of its own; a second command while
  // one runs is not taken (but Replay This Hand keeps the hand all the same).
  void run(table::TableCommand command);

 private:
  void exitProgram();
  void saveHand();
  void reviewBids();
  void cardSummary();
  void reviewScoreCard();
  // "Review my play": the summary window, then (when asked) the tricks
  // replayed with the costly cards marked.
  void reviewMyPlay();

  TablePanels& panels_;
  ProgramBidding& bidding_;
  GameDialogs& dialogs_;
  Announcer& announcer_;
  OptionWindows& options_;
  bool inCommand_ = false;
};

}  // namespace skat::app
