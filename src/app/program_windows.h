// The program's windows for a person at the table: the shared windows on the
// table and the person's own roles (the modal dialogs, the announcer, the
// course of the session). program_main makes these, or the autoplay windows,
// once at the start.
#pragma once

#include "app/hint_giver.h"
#include "app/program_announcer.h"
#include "app/program_dialogs.h"
#include "app/program_flow.h"
#include "app/windows_on_table.h"

namespace skat::app {

class ProgramWindows : public WindowsOnTable {
 public:
  ProgramWindows(const GameState& state, HumanActions& actions, table::TableWindow& table, QtEventLoop& loop,
                 ProgramSetup setup, SoundPlayer* sound);
  ~ProgramWindows() override;

  WindowRoles roles() override;

  ProgramBidding& bidding() { return bidding_; }
  ProgramDialogs& dialogs() { return dialogs_; }
  ProgramAnnouncer& announcer() { return announcer_; }
  ProgramFlow& flow() { return flow_; }
  HintGiver& hints() { return hints_; }

 private:
  ProgramFlow flow_;
  ProgramDialogs dialogs_;
  ProgramAnnouncer announcer_;
  HintGiver hints_;
};

}  // namespace skat::app
