// The series: the deal's preparation, the end of a hand with its score
// history and the end-of-hand window, and the end of a series after a number
// of deals or at a target score.
#pragma once

#include <string>
#include <vector>

#include "driver/driver_context.h"

namespace skat {

// The bid line's text before the bidding: which deal of how many, or the
// target score.
std::string seriesText(const GameState& state);

// The same text once the deal has been counted: a bidding run again (after a
// cancelled load or a main-menu visit) keeps the deal's own number.
std::string countedDealText(const GameState& state);

// After the deal: the bid line, the series check, the deal counted. Returns
// false when the series has ended (the cards just dealt are dropped).
bool prepareDeal(Driver& driver);

// After the settlement: the score history, the end-of-hand window, the
// series check; serves the requests of wait point 5.
void endOfHand(Driver& driver);

// The seats that win a series ended by the number of deals: the playing
// seats with the highest running score, in seat order.
std::vector<int> seriesLeaders(const GameState& state);

}  // namespace skat
