// What every unit of the program's windows works with: the game state (read
// only), the port for what the person does, the table window, the event
// loop, the program's setup and the sound (null in autoplay and in tests).
// The windows on the table own the setup and hand these to each unit once.
#pragma once

#include "app/program_setup.h"
#include "rules/game_state.h"
#include "rules/human_actions.h"

namespace skat {
class SoundPlayer;
}
namespace skat::table {
class TableWindow;
}

namespace skat::app {

class QtEventLoop;

struct ProgramParts {
  const GameState& state;
  HumanActions& actions;
  table::TableWindow& table;
  QtEventLoop& loop;
  const ProgramSetup& setup;
  SoundPlayer* sound;
};

// A unit of the program's windows keeps the parts under their usual names.
class ProgramPart {
 protected:
  explicit ProgramPart(const ProgramParts& parts)
      : state_(parts.state),
        actions_(parts.actions),
        table_(parts.table),
        loop_(parts.loop),
        setup_(parts.setup),
        sound_(parts.sound) {}

  const GameState& state_;
  HumanActions& actions_;
  table::TableWindow& table_;
  QtEventLoop& loop_;
  const ProgramSetup& setup_;
  SoundPlayer* sound_;
};

}  // namespace skat::app
