// The bidding panel's answer as the state keeps it (bidPanelAnswer): one
// number holding the value and the action, value * 8 + action. The panel
// writes it, the driver reads it; both go through BidPanelAnswer.
#pragma once

namespace skat {

enum class PanelAction { None = 0, Offer = 1, Pass = 2, Yes = 3 };

class BidPanelAnswer {
 public:
  constexpr BidPanelAnswer() = default;
  constexpr BidPanelAnswer(PanelAction action, int value) : packed_(value * kActions + static_cast<int>(action)) {}

  // Reads a packed answer as the state holds it.
  static constexpr BidPanelAnswer fromPacked(int packed) {
    BidPanelAnswer answer;
    answer.packed_ = packed;
    return answer;
  }
  static constexpr BidPanelAnswer offer(int value) { return {PanelAction::Offer, value}; }
  static constexpr BidPanelAnswer pass(int value) { return {PanelAction::Pass, value}; }
  static constexpr BidPanelAnswer yes(int value) { return {PanelAction::Yes, value}; }

  constexpr int packed() const { return packed_; }
  // No action yet (the panel has not answered), whatever the value.
  constexpr bool empty() const { return action() == PanelAction::None; }
  // An action outside 1..3 (a damaged answer) reads as None.
  constexpr PanelAction action() const {
    const int a = packed_ % kActions;
    return a >= 1 && a <= 3 ? static_cast<PanelAction>(a) : PanelAction::None;
  }
  constexpr int value() const { return packed_ / kActions; }

 private:
  static constexpr int kActions = 8;
  int packed_ = 0;
};

}  // namespace skat
