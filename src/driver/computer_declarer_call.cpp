#include "driver/computer_declarer_call.h"

#include "players/computer_declarer.h"
#include "search/expert_players.h"

namespace skat {

bool Driver::expertAt(int seat) const { return expert != nullptr && !humanAt(seat) && expert->plays(seat); }

void runComputerDeclarer(Driver& driver) {
  if (driver.expertAt(driver.state.declarerSeat)) {
    driver.expert->declare(driver.state, driver.ui);
    return;
  }
  Skat(driver.state, driver.ui, driver.humanAt(driver.state.declarerSeat));
}

}  // namespace skat
