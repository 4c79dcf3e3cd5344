// The Expert card play: the unseen cards are dealt many times in ways the
// seat's knowledge allows, every deal is solved open-handed after each card
// the seat may play, and the card with the best average tournament score for
// the seat's side is played (for the declarer: winning first, then Schneider
// and points; for the defenders: defeating the game).
#pragma once

#include "rules/game_state.h"
#include "search/open_solver.h"
#include "search/search_settings.h"

namespace skat {

// The slot (1..10) of the card the seat plays on the trick in progress; it
// always follows suit when it can.
int chooseExpertCard(const GameState& state, int seat, OpenSolver& solver, const SearchSettings& settings);

// The card chosen and how it fared: on how many of the deals tried the
// seat's side won the game with it (a defender: the declarer lost).
struct CardWeighing {
  int slot = 0;
  int won = 0;
  int tried = 0;
};
CardWeighing weighExpertCards(const GameState& state, int seat, OpenSolver& solver, const SearchSettings& settings);

// The declarer's tournament score for a game ending with `points` card
// points (suit game or Grand) given the bid and the announcements; for Null
// `points` is 1 when the declarer took no trick.
double declarerScoreFor(const GameState& state, int points);

}  // namespace skat
