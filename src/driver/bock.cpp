/*
 * Counts the deals that are to score double and keeps one bit for each group of the score history
 * telling whether it was such a deal. bockDeal is fixed when a deal starts, so a game that earns a
 * round does not double itself. The settlement adds before finishBockDeal takes away: with 1 deal
 * owed and 3 earned, the count goes 1, 4, 3.
 */
#include "driver/bock.h"

#include "driver/score_result.h"

namespace skat {

namespace {

constexpr int kBockFactor = 2;
constexpr int kHundredValue = 100;
constexpr int kSixtyAll = 60;
constexpr int kKontraSaid = 2;
constexpr int kReSaid = 4;
// The marks kept: one for each group of the score history.
constexpr unsigned kBockMarkGroups = (kScoreHistorySize - 4) / 4;
constexpr unsigned kBockMarkMask = (1U << kBockMarkGroups) - 1U;

bool schneiderOrSchwarz(const BockFacts& f) {
  // A null game is not decided by card points, and a game broken off early has no final count.
  if (f.nullGame || !f.allTricksPlayed) return false;
  return f.declarerPoints >= kSchneiderPoints || f.declarerPoints <= kDeclarerSchneider || f.declarerTricks == 0 ||
         f.declarerTricks == kTricks;
}

}  // namespace

int bockEventsOf(const BockFacts& f) {
  int events = 0;
  // Kontra said and the game lost, or Re said (the declarer answered the
  // Kontra) whichever way it went.
  if (f.kontraFactor >= kReSaid || (f.kontraFactor >= kKontraSaid && !f.won)) events |= kBockKontraRe;
  if (!f.nullGame && f.allTricksPlayed && f.declarerPoints == kSixtyAll) events |= kBockSixtyAll;
  if (f.value >= kHundredValue) events |= kBockHundred;
  if (schneiderOrSchwarz(f)) events |= kBockSchneider;
  return events;
}

int bockDealsPerRound(const GameState& s) { return s.playerCount == 4 ? 4 : 3; }

void startBockDeal(GameState& s) { s.bockDeal = s.houseRules.bockInForce() && s.bockDeals > 0; }

int bockFactor(const GameState& s) { return s.bockDeal ? kBockFactor : 1; }

// Adds one round however many chosen events the game meets: two events at three players still add
// 3 deals.
int addBockRounds(GameState& s, const BockFacts& facts) {
  if (!s.houseRules.bockInForce()) return 0;
  if ((bockEventsOf(facts) & s.houseRules.bockEvents) == 0) return 0;
  const int added = bockDealsPerRound(s);
  s.bockDeals += added;
  return added;
}

void finishBockDeal(GameState& s, bool historyMoved) {
  // Bit 0 belongs to the newest group.
  if (historyMoved && s.bockDeal) s.bockMarks |= 1U;
  if (s.bockDeal && s.bockDeals > 0) --s.bockDeals;
}

int bockDealsToKeep(const GameState& s, DealStage stage) {
  if (stage == DealStage::Scored && s.bockDeal && s.bockDeals > 0) return s.bockDeals - 1;
  return s.bockDeals;
}

unsigned bockMarksToKeep(const GameState& s, DealStage stage) {
  if (stage != DealStage::Scored) return s.bockMarks;
  // In a scored Bock deal, marks 01 become 11.
  return ((s.bockMarks << 1U) | (s.bockDeal ? 1U : 0U)) & kBockMarkMask;
}

void shiftBockMarks(GameState& s) { s.bockMarks = (s.bockMarks << 1U) & kBockMarkMask; }

void endBockRounds(GameState& s) {
  s.bockDeals = 0;
  s.bockDeal = false;
}

}  // namespace skat
