// What a person does at the windows, as the game is told of it. The windows
// hold the game state read-only and make every change through this one port;
// the driver's side (driver/game_state_actions.h) writes the fields each call
// names, and the driver reads them at its wait points, after the windows have
// had their turn (see driver/game_windows.h). Nothing here runs a step of the
// game: a call only leaves word for the driver.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/bid_panel_answer.h"

namespace skat {

struct HouseRules;
struct Settings;

class HumanActions {
 public:
  virtual ~HumanActions() = default;

  // --- The cards ---
  // The human chose a card of the hand or the skat (clickedCard); 0 takes
  // the choice back.
  virtual void chooseCard(int card) = 0;
  // The human's hand sorted anew in the order the settings name.
  virtual void sortHumanHand() = 0;
  // "Recall Skat Cards": the human's hand and the skat as they were dealt,
  // no card chosen, and recallSkat set, so that the driver starts the
  // exchange again.
  virtual void recallSkat() = 0;

  // --- The bidding ---
  // The bidding panel's answer (bidPanelAnswer); an empty answer clears it
  // when the panel opens.
  virtual void answerBid(BidPanelAnswer answer) = 0;
  // "Accept up to" (acceptUpToLimit); 0 clears it.
  virtual void acceptUpTo(int limit) = 0;
  // The Kontra button (kontraState by the click rule of rules/kontra_click.h);
  // false when the click does not count.
  virtual bool sayKontra() = 0;

  // --- The declaration ---
  // The game declared (trumpSuit, gameFlags); the declaration is no longer
  // pending.
  virtual void declare(int trumpSuit, int gameFlags) = 0;
  // Spitze was refused for the chosen game: no trump suit until the declarer
  // chooses again.
  virtual void withdrawTrumpSuit() = 0;
  // A request closed the declaration dialog (declarationPending): the driver
  // shows it again once the request is served.
  virtual void leaveDeclarationForRequest() = 0;
  // What the game the dialog shows is worth with Schneider and with Schwarz
  // (declaredValueNext, declaredValueSecond); the driver works both out anew
  // once the game is declared.
  virtual void noteGameValues(int nextValue, int secondValue) = 0;

  // --- Requests, served by the driver at its wait points ---
  virtual void requestLoad() = 0;      // Load Game
  virtual void requestMainMenu() = 0;  // Return to main menu
  // Abort Hand: it replaces a load or main-menu request made before.
  virtual void requestAbort() = 0;
  // Replay This Hand, or a kept series continued: the hand record is held
  // (replayRecord) and its load requested.
  virtual void requestReplay(const std::vector<std::uint8_t>& record) = 0;

  // --- The table ---
  // The table's mode (kMode... in rules/requests.h) while a review or the
  // end-of-hand window shows.
  virtual void setTableMode(int mode) = 0;
  // The settings, which the option dialogs and the View menu change in place.
  virtual Settings& settings() = 0;
  // The club options, which Playing Rules changes in place.
  virtual HouseRules& houseRules() = 0;
};

}  // namespace skat
