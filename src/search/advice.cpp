#include "search/advice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "players/ramsch_play.h"
#include "rules/trump_coding.h"
#include "search/expert_bidding.h"
#include "search/expert_card.h"
#include "search/open_solver.h"

namespace skat {

namespace {

// Whether the seat has seen the skat: a declarer who took it up, from the
// moment it lays cards away.
bool seesSkat(const GameState& state, int seat, Decision decision) {
  if (seat != state.declarerSeat) return false;
  switch (decision) {
    case Decision::Bid:
    case Decision::TakeSkat: return false;
    case Decision::Discard: return true;
    case Decision::Declare:
    case Decision::PlayCard: return (state.gameFlags & kFlagHand) == 0;
  }
  return false;
}

// Whether a holder's cards lie open to the seat: its own, the skat it took
// up, an open declarer's.
bool seenBy(const GameState& state, int holder, int seat, Decision decision) {
  if (holder == seat) return true;
  if (holder == kSkatHolder) return seesSkat(state, seat, decision);
  return decision == Decision::PlayCard && holder == state.declarerSeat && (state.gameFlags & kFlagOuvert) != 0;
}

int lastSlot(int holder) { return holder == kSkatHolder ? 2 : kSlots; }

// The cards a natural mask holds (bit n - 1 for card n), in ascending order.
std::vector<int> cardsOf(std::uint32_t mask) {
  std::vector<int> cards;
  for (; mask != 0; mask &= mask - 1) cards.push_back(std::countr_zero(mask) + 1);
  return cards;
}

int rounded(double wins) { return static_cast<int>(std::lround(wins)); }

Advice bidAdvice(const GameState& copy, int seat, const SearchSettings& settings, OpenSolver& solver) {
  Advice advice;
  advice.decision = Decision::Bid;
  const std::vector<GameOption> options = weighHand(copy, seat, solver, settings);
  const BidLimit limit = expertLimitFrom(copy, options, settings);
  advice.bidLimit = limit.limit;
  advice.gameType = limit.plannedGame;
  advice.tried = settings.bidSamples;
  for (const GameOption& o : options) {
    if (o.gameType != limit.plannedGame || o.hand != limit.planHand) continue;
    advice.tried = static_cast<int>(o.won.size());
    advice.won = rounded(o.winChance(limit.limit) * static_cast<double>(o.won.size()));
  }
  if (limit.limit == 0) {
    // Passing: how often the most promising game would have won at the lowest bid.
    double best = 0.0;
    for (const GameOption& o : options) best = std::max(best, o.winChance(0));
    advice.won = rounded(best * advice.tried);
  }
  return advice;
}

Advice skatAdvice(const GameState& copy, int seat, const SearchSettings& settings, OpenSolver& solver) {
  Advice advice;
  advice.decision = Decision::TakeSkat;
  const std::vector<GameOption> options = weighHand(copy, seat, solver, settings);
  const GameOption* hand = preferredHandGame(options, copy.bidValue);
  advice.hand = hand != nullptr;
  // The game that promises most the way chosen.
  const GameOption* shown = hand;
  if (shown == nullptr)
    for (const GameOption& o : options)
      if (!o.hand && (shown == nullptr || o.expectedScore(copy.bidValue) > shown->expectedScore(copy.bidValue)))
        shown = &o;
  if (shown != nullptr) {
    advice.gameType = shown->gameType;
    advice.tried = static_cast<int>(shown->won.size());
    advice.won = rounded(shown->winChance(copy.bidValue) * advice.tried);
  }
  return advice;
}

// Lays away or declares after the pickup: every game with discards that
// keep the cards already laid away.
Advice pickupAdvice(const GameState& copy, int seat, Decision decision, const SearchSettings& settings,
                    OpenSolver& solver) {
  Advice advice;
  advice.decision = decision;
  const std::uint32_t inView = naturalCardBits(copy, seat, true);
  std::uint32_t twelve = inView;
  std::uint32_t laidAway = 0;
  if (decision == Decision::Discard) {
    // The cards the seat held and saw in the skat; one may be laid away already.
    for (int holder : {seat, kSkatHolder})
      for (int slot = 1; slot <= kSlots; ++slot) {
        const int rank = copy.dealtHands[holder][2 * slot];
        if (rank != 0) twelve |= naturalCardBit(rank, copy.dealtHands[holder][2 * slot + 1]);
      }
    laidAway = twelve & ~inView;
  } else {
    laidAway = naturalCardBits(copy, kSkatHolder);
  }
  const PickupChoice choice = choosePickupGame(copy, seat, twelve, laidAway, solver, settings);
  advice.gameType = choice.gameType;
  const std::vector<int> toLay = cardsOf(choice.discard & ~laidAway);
  for (std::size_t i = 0; i < toLay.size() && i < advice.cards.size(); ++i) at(advice.cards, i) = toLay[i];
  advice.tried = choice.samples;
  advice.won = rounded(choice.wins);
  return advice;
}

Advice handGameAdvice(const GameState& copy, int seat, const SearchSettings& settings, OpenSolver& solver) {
  Advice advice;
  advice.decision = Decision::Declare;
  const std::vector<GameOption> options = weighHand(copy, seat, solver, settings);
  const GameOption* best = nullptr;
  for (const GameOption& o : options)
    if (o.hand && (best == nullptr || o.expectedScore(copy.bidValue) > best->expectedScore(copy.bidValue))) best = &o;
  if (best != nullptr) {
    advice.gameType = best->gameType;
    advice.tried = static_cast<int>(best->won.size());
    advice.won = rounded(best->winChance(copy.bidValue) * advice.tried);
  }
  return advice;
}

Advice ramschCardAdvice(const GameState& copy, int seat) {
  Advice advice;
  advice.decision = Decision::PlayCard;
  advice.ramsch = true;
  int position = 1;
  for (int other = 1; other <= kSeats; ++other)
    if (other != seat && copy.playedRank[copy.trickNumber][other] != 0) ++position;
  const int slot = chooseRamschCard(copy, seat, position);
  if (slot != 0) advice.cards[0] = cardNumberAt(copy, seat, slot);
  return advice;
}

Advice cardAdvice(const GameState& copy, int seat, const SearchSettings& settings, OpenSolver& solver) {
  if (copy.isRamsch()) return ramschCardAdvice(copy, seat);
  Advice advice;
  advice.decision = Decision::PlayCard;
  const CardWeighing weighing = weighExpertCards(copy, seat, solver, settings);
  if (weighing.slot != 0) advice.cards[0] = cardNumberAt(copy, seat, weighing.slot);
  advice.won = weighing.won;
  advice.tried = weighing.tried;
  return advice;
}

}  // namespace

GameState knowableCopy(const GameState& state, int seat, Decision decision) {
  GameState copy = state;
  // The hidden cards, gathered and dealt back in ascending order into the
  // same slots, each in its holder's coding.
  std::uint32_t hidden = 0;
  for (int holder = 1; holder <= kHolders; ++holder)
    if (!seenBy(state, holder, seat, decision)) hidden |= naturalCardBits(state, holder);
  const std::vector<int> cards = cardsOf(hidden);
  std::size_t next = 0;
  for (int holder = 1; holder <= kHolders; ++holder) {
    if (seenBy(state, holder, seat, decision)) continue;
    for (int slot = 1; slot <= lastSlot(holder); ++slot) {
      if (copy.handRank[slot][holder] == 0) continue;
      CardCode card = cardOfNumber(cards.at(next++));
      if (copy.trumpCoded[holder]) card = toTrumpOrder(card, state.trumpSuit);
      copy.handRank[slot][holder] = card.rank;
      copy.handSuit[slot][holder] = card.suit;
    }
    // Beyond the skat's two slots only a computer declarer's staging lies.
    if (holder == kSkatHolder)
      for (int slot = 3; slot <= kSlots; ++slot) copy.handRank[slot][holder] = copy.handSuit[slot][holder] = 0;
  }
  // The cards as dealt and the bidding plans: only the seat's own and the
  // skat it took up, even where another hand lies open now (an open
  // declarer's dealt cards would tell what it laid away).
  for (int holder = 1; holder <= kHolders; ++holder) {
    if (holder == seat || (holder == kSkatHolder && seesSkat(state, seat, decision))) continue;
    copy.dealtHands[holder] = {};
    if (holder <= kSeats) copy.bidPlan[holder] = {};
  }
  copy.deckRank = {};
  copy.deckSuit = {};
  return copy;
}

Advice expertChoice(const GameState& state, int seat, Decision decision, const SearchSettings& settings) {
  const GameState copy = knowableCopy(state, seat, decision);
  OpenSolver solver(settings.tableBits);
  solver.setNodeLimit(static_cast<std::uint64_t>(settings.nodeLimit));
  switch (decision) {
    case Decision::Bid: return bidAdvice(copy, seat, settings, solver);
    case Decision::TakeSkat: return skatAdvice(copy, seat, settings, solver);
    case Decision::Discard: return pickupAdvice(copy, seat, decision, settings, solver);
    case Decision::Declare:
      return (copy.gameFlags & kFlagHand) != 0 ? handGameAdvice(copy, seat, settings, solver)
                                               : pickupAdvice(copy, seat, decision, settings, solver);
    case Decision::PlayCard: return cardAdvice(copy, seat, settings, solver);
  }
  return {};
}

int trumpSuitOfGame(int gameType) { return isNullGameType(gameType) ? 0 : gameType; }

int gameFlagsOfGame(int gameType, bool hand) {
  const bool null = isNullGameType(gameType);
  const bool ouvert = gameType == kGameNullOuvert || gameType == kGameNullOuvertHand;
  const bool handGame = hand || gameType == kGameNullHand || gameType == kGameNullOuvertHand;
  int kind = kKindSuit;
  if (gameType == kGameGrand) kind = kKindGrand;
  if (null) kind = ouvert ? kKindNullOuvert | kFlagOuvert : kKindNull;
  return kind | (handGame ? kFlagHand : 0);
}

}  // namespace skat
