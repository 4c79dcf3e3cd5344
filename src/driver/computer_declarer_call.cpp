#include "driver/computer_declarer_call.h"

#include <exception>

#include "players/computer_declarer.h"
#include "search/expert_players.h"

namespace skat {

bool Driver::expertAt(int seat) const { return expert != nullptr && !humanAt(seat) && expert->plays(seat); }

void runComputerDeclarer(Driver& driver) {
  if (driver.expertAt(driver.state.declarerSeat)) {
    // Should the search fail, the Standard declarer takes over from the cards as they were.
    const HandTables hands = driver.state;
    try {
      driver.expert->declare(driver.state, driver.ui.announcer);
      return;
    } catch (const std::exception&) {
      static_cast<HandTables&>(driver.state) = hands;
    }
  }
  Skat(driver.state, driver.ui.announcer, driver.humanAt(driver.state.declarerSeat));
}

}  // namespace skat
