// The open-handed solver: with every hand known, the declarer's card points
// under best play of both sides, by an alpha-beta search over the cards. For
// Null it tells whether the declarer gets through without a trick.
//
// Its parts: the position searched, with its runs of equal cards
// (solver_position.h); the transposition table (solver_table.h); the cards
// tried and their order (solver_moves.h); the bounds from sure points
// (solver_bounds.h); the last three tricks (solver_endings.h); the window of
// a choice (solver_window.h). This file and open_solver.cpp hold the search
// that joins them.
#pragma once

#include <cstdint>

#include "search/open_position.h"
#include "search/search_game.h"
#include "search/solver_position.h"
#include "search/solver_table.h"

namespace skat {

class OpenSolver {
 public:
  // A table of 2^tableBits positions.
  explicit OpenSolver(int tableBits = 17);

  // The game and declarer of the positions that follow; the table is kept
  // while both stay the same.
  void setGame(const SearchGame& game, int declarer);
  const SearchGame& game() const { return pos_.game; }
  // Forgets every position searched so far.
  void clear();

  // The value of the position: for a suit game or Grand the declarer's card
  // points in the trick in progress (its cards on the table included) and
  // every later trick; for Null 1 when the declarer takes no trick, else 0.
  int solve(const OpenPosition& position);
  // Whether the value reaches `target` (a search with a null window).
  bool reaches(const OpenPosition& position, int target);
  // The value, exact when it lies inside (alpha, beta), else a bound beyond it.
  int search(const OpenPosition& position, int alpha, int beta);

  std::uint64_t nodes() const { return nodes_; }
  // A search that visits more than `limit` nodes (0: no limit) gives up;
  // aborted() then tells that its answer means nothing.
  void setNodeLimit(std::uint64_t limit) { nodeLimit_ = limit; }
  std::uint64_t nodeLimit() const { return nodeLimit_; }
  bool aborted() const { return aborted_; }

 private:
  // The search from a position with `Count` cards of the trick on the table
  // (compiled once for each place in the trick).
  template <int Count>
  int alphaBeta(int alpha, int beta);

  // What the search knows of a position at the start of a trick before it
  // tries a card: its value when that is settled already, else the window
  // (alpha, beta) narrowed by the table's bounds, the table's best card, and
  // where the position's entry goes.
  struct TrickStart {
    bool settled = false;
    int value = 0;
    int alpha = 0;
    int beta = 0;
    int tableMove = -1;
    int most = 0;  // the value if the declarer took every card left
    solver::TranspositionTable::Slot slot{};
    solver::TranspositionTable::Entry* entry = nullptr;
  };
  // A step of alphaBeta, compiled into it: as a call of its own it costs a
  // few hundredths of the solver's time.
  [[gnu::always_inline]] inline TrickStart startTrick(int alpha, int beta);

  solver::Position pos_;
  solver::TranspositionTable table_;
  int gameTag_ = 0;  // the game and declarer, part of every table entry
  std::uint64_t nodes_ = 0;
  std::uint64_t nodeLimit_ = 0;
  std::uint64_t stopAt_ = 0;
  bool aborted_ = false;
};

}  // namespace skat
