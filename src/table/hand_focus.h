// Which of the human's cards the keyboard stands on. The stops are the cards
// of the hand in the order they lie (empty slots are skipped); while the
// human lays two cards away, the skat's cards face up follow, and then the
// skat pocket once a card lies in it (taking the laid-away cards back). A stop
// is a card number 1..32, or kPocketStop; 0 is no stop.
#pragma once

#include <vector>

#include "rules/game_state.h"

namespace skat::table {

inline constexpr int kPocketStop = 33;

// The stops, left to right; `exchange`: the human is laying cards away.
std::vector<int> focusStops(const GameState& state, bool exchange);

// The stop `step` places on from `current` (+1 right, -1 left), round the
// ends; from a stop not in the list, the first (or, going left, the last).
int stepFocus(const std::vector<int>& stops, int current, int step);

// Where the focus goes when the stops have changed: the same stop while it
// is still there (a resorted hand), else the nearest stop that followed it
// in the old list (the card right of a card played), else the nearest before
// it, else the first stop.
int keptFocus(const std::vector<int>& before, const std::vector<int>& now, int current);

// The human leads the trick in progress (nobody has played to it yet).
bool humanLeads(const GameState& state);

// The first card of the human's hand that may be played on the trick in
// progress; 0 when the hand is empty.
int firstPlayableCard(const GameState& state);

}  // namespace skat::table
