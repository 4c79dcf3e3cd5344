/*
 * Turns what a person does at the table into plain writes to one game state, held by reference.
 * Sorting and the Kontra click are handed to rules functions, while requests only raise flags, so
 * nothing is loaded or aborted within the call itself. Settings and house rules are handed out as
 * references into that same state.
 */
#include "driver/game_state_actions.h"

#include "rules/hand_sort.h"
#include "rules/kontra_click.h"
#include "rules/tables.h"

namespace skat {

void GameStateActions::chooseCard(int card) { state_.clickedCard = card; }

void GameStateActions::sortHumanHand() { sortHand(state_, kHumanSeat); }

void GameStateActions::recallSkat() {
  for (int holder : {kHumanSeat, kSkatHolder}) {
    const DealtHand& dealt = at(state_.dealtHands, holder);
    // The dealt hand is a flat list of rank and suit pairs: slot 3 comes from entries 6 and 7.
    for (int slot = 0; slot <= kSlots; ++slot) {
      at(state_.handRank, slot, holder) = dealt[static_cast<std::size_t>(2 * slot)];
      at(state_.handSuit, slot, holder) = dealt[static_cast<std::size_t>(2 * slot + 1)];
    }
  }
  // Drops a click made before the recall, so it cannot count as a choice from the restored hand.
  state_.clickedCard = 0;
  state_.recallSkat = true;
}

void GameStateActions::answerBid(BidPanelAnswer answer) { state_.bidPanelAnswer = answer.packed(); }

void GameStateActions::acceptUpTo(int limit) { state_.acceptUpToLimit = limit; }

bool GameStateActions::sayKontra() { return kontraClicked(state_); }

void GameStateActions::declare(int trumpSuit, int gameFlags) {
  state_.trumpSuit = trumpSuit;
  state_.gameFlags = gameFlags;
  state_.declarationPending = false;
}

void GameStateActions::withdrawTrumpSuit() { state_.trumpSuit = 0; }

void GameStateActions::leaveDeclarationForRequest() { state_.declarationPending = true; }

void GameStateActions::noteGameValues(int nextValue, int secondValue) {
  state_.declaredValueNext = nextValue;
  state_.declaredValueSecond = secondValue;
}

void GameStateActions::requestLoad() { state_.loadRequested = true; }

void GameStateActions::requestMainMenu() { state_.mainMenuRequested = true; }

// Leaves the abort as the only one of these three requests standing.
void GameStateActions::requestAbort() {
  state_.abortRequested = true;
  state_.mainMenuRequested = false;
  state_.loadRequested = false;
}

void GameStateActions::requestReplay(const std::vector<std::uint8_t>& record) {
  state_.replayRecord = record;
  // A replay shares the load flag, so the record is stored before the flag goes up.
  state_.loadRequested = true;
}

void GameStateActions::setTableMode(int mode) { state_.tableMode = mode; }

Settings& GameStateActions::settings() { return state_; }
HouseRules& GameStateActions::houseRules() { return state_.houseRules; }

}  // namespace skat
