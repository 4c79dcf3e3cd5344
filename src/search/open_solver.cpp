#include "search/open_solver.h"

#include <algorithm>

#include "search/solver_bounds.h"
#include "search/solver_endings.h"
#include "search/solver_moves.h"
#include "search/solver_window.h"

namespace skat {

OpenSolver::OpenSolver(int tableBits) : table_(tableBits) {}

void OpenSolver::setGame(const SearchGame& game, int declarer) {
  if (declarer == pos_.declarer && game.kind() == pos_.game.kind() && game.trumpSuit() == pos_.game.trumpSuit()) return;
  pos_.setGame(game, declarer);
  // Entries of other games and declarers stay in the table under their own tag.
  const int kindIndex =
      game.kind() == SearchKind::Suit ? game.trumpSuit() - 1 : (game.kind() == SearchKind::Grand ? 4 : 5);
  gameTag_ = 1 + kindIndex * 3 + declarer;
}

void OpenSolver::clear() { table_.clear(); }

int OpenSolver::solve(const OpenPosition& position) {
  // Null-window tests; each result bounds the value (from below when the
  // test succeeds, from above when it fails). The first asks whether the
  // declarer wins; each later one asks just beyond the bound the one before
  // found, so that the tests close in on the value from the side it lies on
  // (fewer searches near the value, which are the costly ones, than halving
  // the range).
  int lower = 0;
  int upper = pos_.null ? kNullWin : kTotalPoints;
  int target = std::min(kWinningPoints, upper);
  while (lower < upper) {
    const int bound = search(position, target - 1, target);
    if (aborted_) return lower;
    if (bound >= target) {
      lower = std::max(target, std::min(bound, upper));
      target = lower + 1;
    } else {
      upper = std::min(target - 1, std::max(bound, lower));
      target = upper;
    }
  }
  return lower;
}

bool OpenSolver::reaches(const OpenPosition& position, int target) {
  return search(position, target - 1, target) >= target;
}

int OpenSolver::search(const OpenPosition& position, int alpha, int beta) {
  pos_.load(position);
  aborted_ = false;
  table_.startSearch();
  stopAt_ = nodeLimit_ == 0 ? ~std::uint64_t{0} : nodes_ + nodeLimit_;
  switch (pos_.count) {
    case 0: return alphaBeta<0>(alpha, beta);
    case 1: return alphaBeta<1>(alpha, beta);
    default: return alphaBeta<2>(alpha, beta);
  }
}

template <int Count>
int OpenSolver::alphaBeta(int alpha, int beta) {
  if (++nodes_ > stopAt_) aborted_ = true;
  if (aborted_) return alpha;
  TrickStart start{.alpha = alpha, .beta = beta};
  if constexpr (Count == 0) {
    start = startTrick(alpha, beta);
    if (start.settled) return start.value;
  }

  // The cards worth trying, the likely best first.
  const int player = pos_.seatAt(Count);
  CardMask legal = pos_.game.legal(at(pos_.hands, player), Count > 0 ? pos_.trick[0] : -1);
  std::array<int, 10> moves;
  int n = 1;
  moves[0] = std::countr_zero(legal);
  if ((legal & (legal - 1)) != 0) {
    const solver::TrickSoFar trick = solver::trickSoFar<Count>(pos_);
    legal = solver::choicesByPoints<Count>(pos_, player, legal, trick);
    n = solver::orderMoves<Count>(pos_, player, legal, trick, start.tableMove, moves);
  }

  solver::Window choice{player == pos_.declarer, start.alpha, start.beta};
  int bestMove = -1;
  for (int i = 0; i < n; ++i) {
    const int bit = at(moves, i);
    pos_.play(player, bit, Count);
    int value = 0;
    if constexpr (Count == 2) {
      const solver::ClosedTrick closed = pos_.closeTrick();
      if (pos_.null) {
        value = closed.winner == pos_.declarer ? 0 : alphaBeta<0>(choice.alpha, choice.beta);
      } else {
        const int gain = closed.winner == pos_.declarer ? pos_.game.pointsOf(closed.cards) : 0;
        value = gain + alphaBeta<0>(choice.alpha - gain, choice.beta - gain);
      }
      pos_.reopenTrick(closed);
    } else {
      value = alphaBeta<Count + 1>(choice.alpha, choice.beta);
    }
    pos_.takeBack(player, bit);

    const int before = choice.best;
    choice.add(value);
    if (choice.best != before) bestMove = bit;
    if (choice.cut()) break;
  }

  if constexpr (Count == 0) {
    if (!aborted_) table_.store(start.slot, start.entry, choice.best, alpha, beta, bestMove, start.most);
  }
  return choice.best;
}

OpenSolver::TrickStart OpenSolver::startTrick(int alpha, int beta) {
  TrickStart start;
  const auto settle = [&start](int value) {
    start.settled = true;
    start.value = value;
    return start;
  };
  const CardMask all = pos_.hands[0] | pos_.hands[1] | pos_.hands[2];
  if (all == 0) return settle(pos_.null ? kNullWin : 0);
  const int cardsLeft = std::popcount(all);
  if (cardsLeft == 3) return settle(solver::lastTrick(pos_, all));
  if (cardsLeft == 6) return settle(solver::lastTwoTricks(pos_, pos_.leader, pos_.hands, alpha, beta));
  start.most = pos_.null ? kNullWin : pos_.game.pointsOf(all);
  if (start.most <= alpha) return settle(start.most);
  start.slot = table_.slotOf(pos_.key(), gameTag_ * 4 + pos_.leader);
  // A position stored before is most often settled by its bounds before
  // the sure points are worked out.
  start.entry = table_.probe(start.slot);
  if (start.entry != nullptr) {
    const int lower = start.entry->lower;
    const int upper = start.entry->upper;
    if (lower >= beta) return settle(lower);
    if (upper <= alpha) return settle(upper);
    if (lower == upper) return settle(lower);
  }
  if (!pos_.null) {
    const solver::SurePoints sure = solver::surePoints(pos_, all);
    const int atMost = start.most - sure.defenders;
    if (atMost <= alpha) return settle(atMost);
    if (sure.declarer >= beta) return settle(sure.declarer);
  }
  start.alpha = alpha;
  start.beta = beta;
  if (start.entry != nullptr) {
    start.alpha = std::max(alpha, static_cast<int>(start.entry->lower));
    start.beta = std::min(beta, static_cast<int>(start.entry->upper));
    start.tableMove = start.entry->move;
  }
  if (cardsLeft == 9) {
    const int best = solver::lastThreeTricks(pos_, start.alpha, start.beta, nodes_);
    table_.store(start.slot, start.entry, best, alpha, beta, -1, start.most);
    return settle(best);
  }
  return start;
}

}  // namespace skat
