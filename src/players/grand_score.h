// The evaluation of a Grand.
#pragma once

#include "players/side_suit_score.h"
#include "rules/game_state.h"

namespace skat {

// How the four suits of a Grand stand, by the sure tricks the seat's own
// cards take in each: strong suits (two or more sure tricks, one sure trick
// with the king flag, or none but ten, king and queen), stopped suits (at
// least one sure trick), rich suits (two or more) and bare suits (none).
struct GrandTally {
  int strong = 0;
  int stopped = 0;
  int rich = 0;
  int bare = 0;
};

// The Grand score before the position penalty, from the run of jacks from the
// club jack down (m), the jacks held, the tally, the side-suit sum and whether
// the seat is forehand. 0 means no Grand; some weak hands away from forehand
// come out at -10.
int grandBaseScore(int jackRun, int jacks, const GrandTally& tally, int sum, bool forehand);

// A Grand costs forehand 10 and the other seats 20; 7 and 15 when lost games
// cost once and the style is not conservative.
int grandPositionPenalty(bool forehand, int losingRule, int bidStyle);

struct GrandScore {
  int score = 0;  // with the position penalty
  int extra = 0;  // what the side suits add only with the skat taken up
};

// The seat's hand (and with withSkat the skat) as a Grand. The cards are coded
// for Grand while they are scored and left in the coding they had.
GrandScore grandScore(GameState& state, int seat, bool withSkat);
// The same with the side suits already scored (sideSuitScores of the same
// seat and withSkat).
GrandScore grandScore(const GameState& state, int seat, bool withSkat, const SideSuitScores& sides);

}  // namespace skat
