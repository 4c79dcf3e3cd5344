#include "driver/computer_declarer_call.h"

#include <exception>

#include "players/computer_declarer.h"
#include "search/expert_players.h"

namespace skat {

namespace {

// A computer declarer's announcements name the seat that makes them, and the
// bid line shows the declared game while the message is read.
class DeclarerAnnouncer final : public Announcer {
 public:
  explicit DeclarerAnnouncer(Driver& driver) : driver_(driver) {}
  void showScrollMessage(const std::string& message) override {
    const GameState& s = driver_.state;
    driver_.ui.table.redrawTable(RedrawMode::ScoresOnly, 1);
    driver_.ui.announcer.showScrollMessage(s.playerNames[s.declarerSeat] + ": " + message);
  }
  void playSound(int from, int to) override { driver_.ui.announcer.playSound(from, to); }
  void showErrorMessage(const std::string& title, const std::string& text) override {
    driver_.ui.announcer.showErrorMessage(title, text);
  }

 private:
  Driver& driver_;
};

}  // namespace

bool Driver::expertAt(int seat) const { return expert != nullptr && !humanAt(seat) && expert->plays(seat); }

void runComputerDeclarer(Driver& driver) {
  const int declarer = driver.state.declarerSeat;
  DeclarerAnnouncer named(driver);
  Announcer& announcer = declarer >= 1 && declarer <= kSeats ? static_cast<Announcer&>(named) : driver.ui.announcer;
  if (driver.expertAt(declarer)) {
    // Should the search fail, the Standard declarer takes over from the cards as they were.
    const HandTables hands = driver.state;
    try {
      driver.expert->declare(driver.state, announcer);
      return;
    } catch (const std::exception&) {
      static_cast<HandTables&>(driver.state) = hands;
    }
  }
  Skat(driver.state, announcer, driver.humanAt(declarer));
}

}  // namespace skat
