// The arithmetic of a hand's settlement, apart from the windows: from what the
// hand came to (the declared values, card points, tricks, Kontra, the bid)
// to won or lost, the value that counts, the texts that explain it, and the
// declarer's new running score.
#pragma once

#include <vector>

namespace skat {

struct HandOutcome {
  bool nullGame = false;
  int gameFlags = 0;  // announcements: Hand, Schneider, Schwarz, Ouvert, Spitze
  // Suit games and Grand: the declared value and its values one and two
  // levels higher (Schneider, Schwarz), without Kontra; the overbid value.
  int declaredValue = 0;
  int declaredValueNext = 0;
  int declaredValueSecond = 0;
  int overbidValue = 0;
  int nullValue = 0;     // Null games: the value without Kontra
  int kontraFactor = 1;  // 1, 2 after Kontra, 4 after Re
  int bid = 0;
  int cardPoints = 0;  // in the declarer's tricks and the skat
  int tricks = 0;      // the declarer's tricks
  bool spitzeWon = false;
  int losingRule = 0;  // 1: a lost game costs twice its value
  int bockFactor = 1;  // 2 in a Bock deal: the score change counts double
};

struct ScoreResult {
  bool won = false;
  int value = 0;  // what the game counts, won or lost, before the losing rule
  bool overbid = false;
  // The text numbers that explain the value, in order (the overbid text
  // follows them when the bid was not reached).
  std::vector<int> details;
  // The change of the declarer's score before the caps: +value, or
  // -value * (1 + losingRule); times the Bock factor.
  int scoreChange = 0;
};

// Settles a hand.
ScoreResult scoreHand(const HandOutcome& outcome);

// The declarer's score after the hand, held between -9999 and 9999.
int scoreAfter(int score, const ScoreResult& result);

inline constexpr int kCardPointsToWin = 61;
inline constexpr int kSchneiderPoints = 90;    // the declarer's points that make the defenders Schneider
inline constexpr int kDeclarerSchneider = 30;  // the declarer with this many points or fewer is Schneider

}  // namespace skat
