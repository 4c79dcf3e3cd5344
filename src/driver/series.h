// The series: the deal's preparation, the end of a hand with its score
// history and the end-of-hand window, and the end of a series after a number
// of deals or at a target score.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/driver_context.h"
#include "storage/hand_record.h"
#include "storage/safe_write.h"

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

// The series to keep when the program ends now, as a hand record; nothing
// when no series is in progress (no deal begun yet, or the series has reached
// its end). A hand in play is kept as it was dealt, with the scores before
// it, so that it is played again from its bidding; once a hand is over, the
// next hand is dealt from `random` and kept with the scores after it.
std::optional<HandRecordBytes> seriesToKeep(const GameState& state, DealStage stage, RandomSource& random);

// At the program's end: keeps the series in progress in the data folder
// ("series.skt"), or removes a kept one when the series has reached its end.
// Nothing happens before the first deal is counted, nor without a data folder
// (autoplay, the simulator). Returns why the file could not be written.
std::optional<WriteFailure> keepSeriesAtEnd(const Driver& driver, RandomSource& random);

// At the start, when a series kept at the last end is loaded: the Bock
// rounds it owed, and its history's Bock marks, from their file beside it.
void continueKeptBock(Driver& driver);

}  // namespace skat
