// The trump part of the evaluation of a suit game: the jacks and the length
// of the trump suit.
#pragma once

#include "players/side_suit_score.h"
#include "rules/game_state.h"

namespace skat {

// The bonus for the jacks, by the number of jacks held, the number of trumps
// (jacks included), whether the trump ace or ten is held and whether the
// diamond jack is among the jacks:
//   four jacks: 51 with ace or ten; else 42 with five or more trumps; else 35
//     unless the style is conservative;
//   three jacks: 46 with more than five trumps and the diamond jack; else 24
//     with ace or ten; else 16 with more than four trumps unless the style is
//     conservative;
//   two jacks: 22 with five or more trumps; fewer jacks: nothing.
int jackBonus(int jacks, int trumps, bool aceOrTen, bool diamondJack, int bidStyle);

// The trump total: the jack bonus, plus 20 for every trump beyond five once
// there are seven or more, and the same once more when there are more than
// five trumps headed by the club jack.
int trumpTotal(int jackBonus, int trumps, bool clubJackOnTop);

struct SuitGameScore {
  int total = 0;  // trump total; 0 means the suit is no game for the seat
  int sum = 0;    // what the three side suits add
  int extra = 0;  // what the side suits add only with the skat taken up
};

// The seat's hand (and with withSkat the skat) as a suit game in trumpSuit
// 1..4 (nothing for another suit). The cards are left in the coding they had.
SuitGameScore suitGameScore(GameState& state, int seat, int trumpSuit, bool withSkat);
// The same with the side suits already scored (sideSuitScores of the same
// seat and withSkat), for evaluating every suit game of one hand.
SuitGameScore suitGameScore(const GameState& state, int seat, int trumpSuit, bool withSkat,
                            const SideSuitScores& sides);

// The jacks among natural cards (naturalCardBits).
int jacksAmong(std::uint32_t natural);
// Jacks of the seat's hand (and with withSkat of the skat), in any coding.
int countJacks(const GameState& state, int seat, bool withSkat);
bool holdsJack(const GameState& state, int seat, bool withSkat, int jackSuit);

}  // namespace skat
