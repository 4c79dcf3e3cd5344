#include "driver/computer_declarer_call.h"

#include "players/computer_declarer.h"

namespace skat {

void runComputerDeclarer(Driver& driver) {
  Skat(driver.state, driver.ui.announcer, driver.humanAt(driver.state.declarerSeat));
}

}  // namespace skat
