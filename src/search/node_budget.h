// A decision's share of solver work: the nodes it may search in all, spread
// over the searches it means to make, so that a decision with many close
// deals still ends in time. A search that finds its deal quick leaves its
// unused share to the searches after it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "search/open_solver.h"

namespace skat {

class NodeBudget {
 public:
  // `nodes` for `searches` searches, no single search above `mostPerSearch`.
  NodeBudget(OpenSolver& solver, std::uint64_t nodes, int searches, std::uint64_t mostPerSearch)
      : solver_(solver), left_(nodes), searches_(std::max(1, searches)), most_(mostPerSearch) {}

  // Sets the solver's node limit for the next search.
  void beforeSearch() {
    start_ = solver_.nodes();
    const std::uint64_t share = std::max(left_ / static_cast<std::uint64_t>(searches_), kLeast);
    solver_.setNodeLimit(std::min(share, most_));
  }
  // Books the nodes the search took.
  void afterSearch() {
    const std::uint64_t used = solver_.nodes() - start_;
    left_ -= std::min(used, left_);
    if (searches_ > 1) --searches_;
  }

 private:
  // Even when the budget is spent, a search may settle an easy deal.
  static constexpr std::uint64_t kLeast = 2000;

  OpenSolver& solver_;
  std::uint64_t left_;
  int searches_;
  std::uint64_t most_;
  std::uint64_t start_ = 0;
};

}  // namespace skat
