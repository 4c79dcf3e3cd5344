#include "app/program_windows.h"

#include "app/qt_event_loop.h"
#include "table/table_window.h"

namespace skat::app {

ProgramWindows::ProgramWindows(const GameState& state, HumanActions& actions, table::TableWindow& table,
                               QtEventLoop& loop, ProgramSetup setup, SoundPlayer* sound)
    : WindowsOnTable(state, actions, table, loop, std::move(setup), sound),
      flow_(parts_, panels_, options_),
      dialogs_(parts_, panels_, flow_, settings_),
      announcer_(parts_, dialogs_),
      hints_(parts_, panels_) {
  connectTable(bidding_, dialogs_, announcer_);
  flow_.setHintGiver(&hints_);
  dialogs_.setHintGiver(&hints_);
  connect(&table_, &table::TableWindow::commandChosen, &hints_, [this](table::TableCommand command) {
    if (command == table::TableCommand::Hint) hints_.ask();
  });
  // A request leaves the bidding and the declaration; the driver shows the
  // declaration again once the request is served.
  connect(&table_, &table::TableWindow::requestMade, this, [this] { dialogs_.closeDeclarationForRequest(); });
  // The human's Kontra or Re is shown as the computer seats' is.
  connect(&table_, &table::TableWindow::kontraSaid, this,
          [this](int kontraState) { announcer_.humanSaidKontra(kontraState); });
}

ProgramWindows::~ProgramWindows() = default;

WindowRoles ProgramWindows::roles() { return {table_, bidding_, table_, table_, dialogs_, loop_, announcer_, flow_}; }

}  // namespace skat::app
