// The one line a hint shows: the Expert's advice in the player's language,
// with the program's own card and game names and the reason in figures
// ("Play the 10 of clubs: the game is won in 13 of 16 deals tried").
#pragma once

#include <QString>

#include "rules/game_state.h"
#include "search/advice.h"

namespace skat::app {

// What the bidding advice says to do at the panel now.
enum class BidMove { Offer, Yes, Pass };
// `sayer`: the human offers bids (else it answers yes or pass).
BidMove bidMove(const GameState& state, const Advice& advice, bool sayer);

QString hintText(const GameState& state, const Advice& advice, bool sayer);

// The line while the hint is worked out, and when there is nothing to decide.
QString thinkingText();
QString noDecisionText();

}  // namespace skat::app
