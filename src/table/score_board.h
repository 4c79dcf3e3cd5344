// The score board at the top right of the table and the bid line at the top
// left: their texts from the game state. Seats stand in 5-character columns
// of a fixed-width font in three groups: the seats before the sit-out seat,
// the sit-out seat (drawn grey), the seats after it.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "rules/game_state.h"

namespace skat::table {

// Rows: 0 names, 1 scores, 2 values (card points), 3 tricks.
inline constexpr int kScoreRows = 4;

struct ScoreBoardText {
  // [group 0 before the sit-out seat, 1 the sit-out seat, 2 after it][row];
  // group 0 starts with the row header.
  std::array<std::array<std::string, kScoreRows>, 3> groups;
};

// A number right-aligned in three characters (longer numbers unpadded).
std::string padToThree(int value);

// The names' row starts with the Bock deals still to count double (the one
// in play among them), "Bock: 3", while Bock rounds are owed.
ScoreBoardText scoreBoardText(const GameState& state);
QString bockBoardText(const GameState& state);

// The bid and game line ("Joe bid 23\nhearts game Hand Schneider Kontra");
// empty before the first bid.
std::string bidLineText(const GameState& state);

}  // namespace skat::table
