// The Expert seats of a table: which seats search, and the solver and the
// per-deal memory they share. The driver asks it for a seat's bid limit, the
// declaration and each card, in place of the Standard players.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "players/announcer.h"
#include "players/bid_limit.h"
#include "rules/game_state.h"
#include "rules/strength.h"
#include "search/expert_bidding.h"
#include "search/open_solver.h"
#include "search/search_settings.h"

namespace skat {

class ExpertPlayers {
 public:
  ExpertPlayers(const SeatStrengths& strengths, const SearchSettings& settings);

  bool plays(int seat) const { return seat >= 1 && seat <= kSeats && at(strengths_, seat) == Strength::Expert; }
  const SearchSettings& settings() const { return settings_; }

  // The seat's bid limit and plan (weighed once per deal).
  BidLimit bidLimit(const GameState& state, int seat);
  // The computer declarer's Hand or pickup, discard, game and coding.
  void declare(GameState& state, Announcer& announcer);
  // The slot of the seat's card on the trick in progress.
  int chooseCard(const GameState& state, int seat);

  // Processor time spent thinking, for the simulator's report.
  struct Timing {
    int count = 0;
    double seconds = 0.0;
    double longest = 0.0;
    void add(double s);
  };
  const Timing& cardTiming() const { return cards_; }
  const Timing& bidTiming() const { return bids_; }
  const Timing& declareTiming() const { return declares_; }

 private:
  const std::vector<GameOption>& optionsOf(const GameState& state, int seat);

  SeatStrengths strengths_;
  SearchSettings settings_;
  std::unique_ptr<OpenSolver> solver_;
  struct Memo {
    std::array<DealtHand, kHolders + 1> deal{};
    std::vector<GameOption> options;
    bool filled = false;
  };
  std::array<Memo, kSeats + 1> memo_{};
  Timing cards_;
  Timing bids_;
  Timing declares_;
};

// Every seat the same strength.
SeatStrengths allSeats(Strength strength);

}  // namespace skat
