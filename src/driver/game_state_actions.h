// The driver's side of the port for what a person does (rules/human_actions.h):
// each call writes its fields of the one game state, in the order the windows
// wrote them before, for the driver to read at its next wait point.
#pragma once

#include "rules/game_state.h"
#include "rules/human_actions.h"

namespace skat {

class GameStateActions : public HumanActions {
 public:
  explicit GameStateActions(GameState& state) : state_(state) {}

  void chooseCard(int card) override;
  void sortHumanHand() override;
  void recallSkat() override;
  void answerBid(BidPanelAnswer answer) override;
  void acceptUpTo(int limit) override;
  bool sayKontra() override;
  void declare(int trumpSuit, int gameFlags) override;
  void withdrawTrumpSuit() override;
  void leaveDeclarationForRequest() override;
  void noteGameValues(int nextValue, int secondValue) override;
  void requestLoad() override;
  void requestMainMenu() override;
  void requestAbort() override;
  void requestReplay(const std::vector<std::uint8_t>& record) override;
  void setTableMode(int mode) override;
  Settings& settings() override;
  HouseRules& houseRules() override;

 private:
  GameState& state_;
};

}  // namespace skat
