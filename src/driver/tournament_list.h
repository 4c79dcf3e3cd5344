// The tournament list kept through a series when the house rule is on: each
// deal entered as a row of the list (state.listSheet), every seat's running
// score moved by its list points, and a series as long as one list.
#pragma once

#include "rules/game_state.h"

namespace skat {

// Whether the series is scored by the list.
inline bool listInForce(const GameState& state) { return state.houseRules.tournamentList; }

// The seat that dealt the current hand: the seat that sits out at four
// players, rearhand at three.
int dealerSeat(const GameState& state);

// Enters the settled game (its value, Kontra and Re included) as the row of
// the current deal and moves every seat's running score by its list points,
// each held within the score caps. A row of the same deal or a later one,
// left by a hand played again, is replaced.
void enterGameOnList(GameState& state, int value, bool won);

// Enters the current deal as thrown in: a row that scores nothing.
void enterThrownInOnList(GameState& state);

}  // namespace skat
