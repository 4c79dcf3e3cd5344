#include "search/expert_card.h"

#include <vector>

#include "rules/game_value.h"
#include "rules/trump_coding.h"
#include "search/deal_sampler.h"
#include "search/node_budget.h"
#include "search/table_reading.h"

namespace skat {

namespace {

constexpr int kTournamentBonus = 50;
constexpr int kDefenderBonus = 40;

// The position after `bit` is played; `gain` the declarer's points if it
// closed the trick, `nullLost` when a Null declarer took it.
OpenPosition afterMove(const SearchGame& game, const OpenPosition& pos, int bit, int& gain, bool& nullLost) {
  OpenPosition next = pos;
  const OpenPosition::Played played = next.play(game, bit);
  gain = 0;
  nullLost = false;
  if (played.winner == pos.declarer) {
    gain = game.pointsOf(played.cards);
    nullLost = true;
  }
  return next;
}

int slotOfBit(const GameState& state, const SearchGame& game, int seat, int bit) {
  const int card = game.cardOf(bit);
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (state.handRank[slot][seat] == 0) continue;
    const CardCode c = naturalCardAt(state, seat, slot);
    if (cardNumberOf(c.rank, c.suit) == card) return slot;
  }
  return 0;
}

// The cards worth trying of the legal cards: one card of each set of equal
// ones (next to each other among the cards `live`, not yet played, and worth
// the same points).
std::vector<int> candidateCards(const SearchGame& game, CardMask legal, CardMask live) {
  std::vector<int> candidates;
  for (CardMask rest = legal; rest != 0; rest &= rest - 1) {
    const int bit = std::countr_zero(rest);
    const CardMask below = live & ((CardMask{1} << bit) - 1);
    if (below != 0) {
      const int previous = 31 - std::countl_zero(below);
      if ((legal >> previous & 1) != 0 && game.group(previous) == game.group(bit) &&
          (game.isNull() || game.points(previous) == game.points(bit)))
        continue;
    }
    candidates.push_back(bit);
  }
  return candidates;
}

// The tournament score of the declarer's `points` for the seat's side: a
// defender's side scores the declarer's loss, and its bonus for a lost game.
double sideScore(const GameState& state, int points, bool declarerSide) {
  const double score = declarerScoreFor(state, points);
  return declarerSide ? score : -score + (score < 0 ? kDefenderBonus : 0);
}

}  // namespace

double declarerScoreFor(const GameState& state, int points) {
  if (state.isNullGame()) {
    const int type = state.kind() == kKindNullOuvert
                         ? ((state.gameFlags & kFlagHand) != 0 ? kGameNullOuvertHand : kGameNullOuvert)
                         : ((state.gameFlags & kFlagHand) != 0 ? kGameNullHand : kGameNull);
    const int value = nullValue(type, state.ruleBits);
    return points > 0 ? value + kTournamentBonus : -2.0 * value - kTournamentBonus;
  }
  const int base = baseValue(state.trumpSuit);
  const bool schneiderAnnounced = (state.gameFlags & kFlagSchneider) != 0;
  const bool schwarzAnnounced = (state.gameFlags & kFlagSchwarz) != 0;
  const bool won = points >= kWinningPoints && (!schneiderAnnounced || points >= kSchneiderPoints) &&
                   (!schwarzAnnounced || points >= kTotalPoints);
  // The levels the bid needed at least; the search never sees the matadors of other seats.
  int levels = (state.bidValue + base - 1) / base;
  if (points >= kSchneiderPoints || points <= kSchneideredPoints) ++levels;
  const int value = levels * base;
  return won ? value + kTournamentBonus : -2.0 * value - kTournamentBonus;
}

int chooseExpertCard(const GameState& state, int seat, OpenSolver& solver, const SearchSettings& settings) {
  return weighExpertCards(state, seat, solver, settings).slot;
}

CardWeighing weighExpertCards(const GameState& state, int seat, OpenSolver& solver, const SearchSettings& settings) {
  const TableReading table = readTable(state);
  const SearchGame& game = table.game;
  const int me = table.playerOfSeat(seat);
  const OpenPosition& root = table.position;
  const CardMask hand = at(table.hands, me);
  const CardMask legal = game.legal(hand, root.trickCount > 0 ? root.trick[0] : -1);
  if (std::popcount(legal) <= 1) return {legal == 0 ? 0 : slotOfBit(state, game, seat, std::countr_zero(legal))};

  const SeatKnowledge knowledge = knowledgeOf(state, table, me);
  const CardMask live = (~table.played & ~knowledge.knownSkat) | root.trickMask();
  const std::vector<int> candidates = candidateCards(game, legal, live);
  if (candidates.size() == 1) return {slotOfBit(state, game, seat, candidates[0])};

  solver.setGame(game, table.declarer);
  const bool declarerSide = me == table.declarer;
  std::vector<double> total(candidates.size(), 0.0);
  std::vector<int> sideWins(candidates.size(), 0);
  int tried = 0;
  SplitMix64 random(decisionSeed(settings.seed, &state.dealtHands, sizeof state.dealtHands, seat, state.trickNumber,
                                 root.trickCount));
  const bool deep = table.tricksDone >= settings.schneiderFromTrick;
  NodeBudget budget(solver, settings.decisionNodes,
                    settings.cardSamples * static_cast<int>(candidates.size()) * (deep ? 2 : 1), settings.nodeLimit);
  // Whether the declarer takes `target` more points from `pos` (a Null declarer: no trick).
  auto reaches = [&](const OpenPosition& pos, int target) {
    budget.beforeSearch();
    const bool result = game.isNull() ? solver.solve(pos) > 0 : solver.reaches(pos, target);
    budget.afterSearch();
    return result;
  };
  for (int sample = 0; sample < settings.cardSamples; ++sample) {
    const auto deal = sampleDeal(game, knowledge, random);
    if (!deal) break;
    ++tried;
    OpenPosition pos = root;
    pos.hands = deal->hands;
    const int soFar = table.declarerTrickPoints + (game.isNull() ? 0 : game.pointsOf(deal->skat));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      int gain = 0;
      bool nullLost = false;
      const OpenPosition next = afterMove(game, pos, candidates[i], gain, nullLost);
      int outcome = 0;
      bool declarerWins = false;
      if (game.isNull()) {
        outcome = nullLost || !reaches(next, 0) ? 0 : 1;
        declarerWins = outcome == 1;
      } else {
        // The thresholds that change the score: winning (or an announced
        // Schneider), then Schneider either way; the outcome is a number of
        // points in the class found.
        const int base = soFar + gain;
        const int needed = (state.gameFlags & kFlagSchneider) != 0 ? kSchneiderPoints : kWinningPoints;
        const bool wins = reaches(next, needed - base);
        declarerWins = wins;
        if (wins)
          outcome = deep && reaches(next, kSchneiderPoints - base) ? kSchneiderPoints : needed;
        else
          outcome = deep && !reaches(next, kSchneideredPoints + 1 - base) ? kSchneideredPoints : needed - 1;
      }
      total[i] += sideScore(state, outcome, declarerSide);
      if (declarerWins == declarerSide) ++sideWins[i];
    }
  }
  std::size_t best = 0;
  for (std::size_t i = 1; i < candidates.size(); ++i)
    if (total[i] > total[best]) best = i;
  return {slotOfBit(state, game, seat, candidates[best]), sideWins[best], tried};
}

}  // namespace skat
