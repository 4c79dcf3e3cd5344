// The declarer's side of the skat: once the bidding is over, Skat codes every
// hand for the game and, for a computer declarer, settles the game.
#pragma once

#include "players/announcer.h"
#include "rules/game_state.h"

namespace skat {

// For the human declarer (seat 4), whose game the declaration dialog has set:
// codes holders 1..5 for trumpSuit in a suit game or Grand.
//
// For a computer declarer (seats 1..3), from its bidPlan: steps down to a
// safer game when that still wins the series; plays the planned Hand game or
// takes up the skat and chooses the game again (announcing Schneider or
// Schwarz when the game needs it to reach the bid); codes holders 1..5; lays
// two cards away; announces Schwarz, Schneider or Spitze when the hand is
// strong enough. Sets trumpSuit and gameFlags, shows every announcement
// through the announcer and leaves the declarer ten cards and the skat two.
//
// An unexpected failure is reported through Announcer::showErrorMessage,
// titled "Dear, Oh, Dear.", with the text "error number N (description) at
// line S of Skat()." with the error number and description of
// rules/error_report.h.
// The line is the step that failed: 1 series-end caution, 2 the game after
// the pickup, 3 the Hand game, 4 coding the hands, 5 the discard, 6 the
// announcements after the discard. The hands, the skat and the plan are then
// put back as they were before Skat and the planned game is played Hand (a
// suit game in the longest suit when the plan names none), so that the hand
// goes on with a declared game and two cards in the skat.
void Skat(GameState& state, Announcer& announcer);

// The same with the human's seat named by the caller: false lets the computer
// declare for seat 4 too (the simulator plays every seat).
void Skat(GameState& state, Announcer& announcer, bool humanDeclares);

}  // namespace skat
