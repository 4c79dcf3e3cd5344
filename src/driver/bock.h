// Bock rounds, a house rule: after certain games the next round (one deal
// for every seat: three deals at three players, four at four) counts double.
// Each event adds a round after the rounds already owed. A deal thrown in
// uses up its Bock deal as if it had been played.
//
// The count lives in the game state (Scores::bockDeals, bockDeal): a deal
// is a Bock deal when it begins with deals owed (startBockDeal); the
// settlement doubles its score change and adds the rounds its events earn
// (addBockRounds); when the hand is over its deal is used up
// (finishBockDeal). With the house rule off nothing changes.
#pragma once

#include "driver/driver_context.h"
#include "rules/game_state.h"

namespace skat {

// What a settled game came to, as far as the Bock events ask.
struct BockFacts {
  bool nullGame = false;
  bool won = false;
  int kontraFactor = 1;    // 2 after Kontra, 4 after Re
  int declarerPoints = 0;  // card points in the declarer's tricks and the skat
  int declarerTricks = 0;
  bool allTricksPlayed = true;
  int value = 0;  // the settled value, Kontra included, before the Bock factor
};

// The events (kBockKontraRe, ...) a game brings about, chosen or not.
int bockEventsOf(const BockFacts& facts);

// Deals in a Bock round: one for each seat.
int bockDealsPerRound(const GameState& state);

// At the start of a deal: whether it counts double.
void startBockDeal(GameState& state);

// The factor of the deal's score change: 2 in a Bock deal, else 1.
int bockFactor(const GameState& state);

// At the settlement: the rounds that the chosen events of the game earn are
// added to the deals owed. Returns the number of deals added.
int addBockRounds(GameState& state, const BockFacts& facts);

// When the hand is over (played or thrown in): its Bock deal is used up,
// and the score history's newest group is marked as a Bock deal when it
// was one (call it after the history has moved on, where it does).
void finishBockDeal(GameState& state, bool historyMoved);

// The Bock deals owed that a series kept now must keep: a hand in play
// is kept as dealt, from the count before it; once it is scored, the series
// goes on after it.
int bockDealsToKeep(const GameState& state, DealStage stage);

// The score history's Bock marks that go with the series kept now (moved
// on by the hand when it is scored, as the kept history is).
unsigned bockMarksToKeep(const GameState& state, DealStage stage);

// The history's marks moved on by one group, as the score history does.
void shiftBockMarks(GameState& state);

// At the end of a series the deals owed are dropped.
void endBockRounds(GameState& state);

}  // namespace skat
