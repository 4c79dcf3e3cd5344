// The lines of the hands-played list: every card played so far, trick by
// trick, with the trick's card points and winner. Built from the trick
// tables alone, so the list is tested without a window.
#pragma once

#include <QString>
#include <vector>

#include "rules/game_state.h"

namespace skat::dialogs {

struct HandsPlayedCell {
  int seat = 0;
  QString rank;      // two characters; two blanks when the seat has no card in the trick
  int suit = 0;      // 1..4, 0 for no card
  bool led = false;  // the seat led the trick
  int end = 0;       // the column after the rank's last character
};

struct HandsPlayedLine {
  int trick = 0;
  std::vector<HandsPlayedCell> cells;  // seats 1..4 (seat 2 left out with three players)
  QString points;                      // right-aligned in two; "-" in Null games; empty while the trick is open
  QString winner;                      // three letters of the winner's name; "-" in Null games
};

struct HandsPlayedGrid {
  QString heading;
  int pointsEnd = 0;    // the column after the points
  int winnerStart = 0;  // the column of the winner's name
  std::vector<HandsPlayedLine> lines;
};

// The rank text of a rank code as the trick record holds it (natural or
// trump-order coding).
QString handsPlayedRank(int rank, bool trumpOrder);

HandsPlayedGrid handsPlayedGrid(const GameState& state);

// One line as plain text in the heading's columns (the suit symbols are
// left out: the window draws them in the blanks before each rank).
QString handsPlayedText(const HandsPlayedGrid& grid, const HandsPlayedLine& line);

}  // namespace skat::dialogs
