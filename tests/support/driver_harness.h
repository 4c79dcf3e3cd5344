// A game driver on the headless table, with the installed text table, no
// pauses (a fake clock), and a scripted human at seat 4.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "driver/deal.h"
#include "driver/game_loop.h"
#include "driver/headless_table.h"
#include "rules/bid_panel_answer.h"
#include "rules/text_table.h"
#include "rules/trick_rules.h"
#include "support/hand_builder.h"

namespace skat::test {

class DriverHarness {
 public:
  // The human's answers, one per turn of the kind asked; an empty queue
  // lets a turn go unanswered (the test then fails on the driver's wait).
  std::deque<std::function<void(GameState&)>> bids;
  std::deque<std::function<void(GameState&)>> cards;
  std::deque<std::function<void(GameState&)>> discards;
  std::function<void(GameState&)> declaration;
  // With an empty queue the human plays the first legal card, lays away
  // the first two cards it holds and declares a clubs game.
  bool autoPlay = true;

  GameState state;
  HeadlessTable table;
  DeterministicRandom random{1};
  GameEvents events;
  Driver driver{state, table, random, events, {}, {}};

  explicit DriverHarness(int players = 3) {
    state.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
    state.playerCount = players;
    state.displayDelay = 0;
    state.playerNames[kHumanSeat] = state.text(69);
    table.recording = true;
    table.onHumanTurn = [this](HumanTurn turn) { answer(turn); };
    table.onDeclarationDialog = [this] {
      if (declaration) {
        declaration(state);
      } else {
        state.trumpSuit = kClubs;
        state.gameFlags = (state.gameFlags & kFlagHand) | kKindSuit;
      }
    };
  }

  // Puts the cards in place for a deal: hands 1..4 and the skat, the
  // middlehand (the sit-out seat follows from it).
  void setDeal(int middlehand, const std::string& seat1, const std::string& seat2, const std::string& seat3,
               const std::string& seat4, const std::string& skat) {
    state.middlehandSeat = middlehand;
    state.sitOutSeat = state.playerCount == 3 ? 2 : (middlehand + 1) % 4 + 1;
    setHand(state, 1, seat1);
    setHand(state, 2, seat2);
    setHand(state, 3, seat3);
    setHand(state, 4, seat4);
    setHand(state, kSkatHolder, skat);
    for (int slot = 3; slot <= kSlots; ++slot) state.handRank[slot][kSkatHolder] = 0;
    recordDealtHands(state);
  }

  // Plays the deal in place from its bidding to the end of the hand.
  // Returns false when the deal was interrupted (abort or load).
  bool playDealInPlace() {
    try {
      playDeal(driver, true);
      return true;
    } catch (const DealInterrupted&) {
      return false;
    }
  }

  bool logged(const std::string& line) const {
    for (const std::string& entry : table.log)
      if (entry == line) return true;
    return false;
  }
  bool loggedPrefix(const std::string& prefix) const {
    for (const std::string& entry : table.log)
      if (entry.rfind(prefix, 0) == 0) return true;
    return false;
  }

 private:
  void playFirstLegalCard() {
    bool firstCard = true;
    for (int seat = 1; seat <= kSeats; ++seat)
      if (state.playedRank[state.trickNumber][seat] != 0) firstCard = false;
    for (int slot = 1; slot <= kSlots; ++slot)
      if (isLegalPlay(state, kHumanSeat, slot, firstCard)) {
        state.clickedCard = cardNumberAt(state, kHumanSeat, slot);
        return;
      }
  }
  void clickFirstCard() {
    for (int slot = 1; slot <= kSlots; ++slot)
      if (state.handRank[slot][kHumanSeat] != 0) {
        state.clickedCard = cardNumberAt(state, kHumanSeat, slot);
        return;
      }
  }
  void answer(HumanTurn turn) {
    auto next = [this](std::deque<std::function<void(GameState&)>>& queue) {
      if (queue.empty()) return false;
      auto action = queue.front();
      queue.pop_front();
      action(state);
      return true;
    };
    switch (turn) {
      case HumanTurn::Bid: next(bids); break;
      case HumanTurn::PlayCard:
        if (!next(cards) && autoPlay) playFirstLegalCard();
        break;
      case HumanTurn::Discard:
        if (!next(discards) && autoPlay) clickFirstCard();
        break;
      default: break;
    }
  }
};

// Panel answers.
inline std::function<void(GameState&)> offer(int value) {
  return [value](GameState& s) { s.bidPanelAnswer = BidPanelAnswer::offer(value).packed(); };
}
inline std::function<void(GameState&)> passBid() {
  return [](GameState& s) { s.bidPanelAnswer = BidPanelAnswer::pass(s.bidValue).packed(); };
}
inline std::function<void(GameState&)> yes() {
  return [](GameState& s) { s.bidPanelAnswer = BidPanelAnswer::yes(s.bidValue).packed(); };
}
inline std::function<void(GameState&)> click(const std::string& cardName) {
  return [cardName](GameState& s) {
    const CardCode c = card(cardName);
    s.clickedCard = naturalCardNumber(c.rank, c.suit);
  };
}

}  // namespace skat::test
