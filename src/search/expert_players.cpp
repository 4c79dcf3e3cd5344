#include "search/expert_players.h"

#include <algorithm>
#include <ctime>

#include "search/expert_card.h"

namespace skat {

namespace {

// Processor time of the program (the players think on one thread), so that
// the figures do not depend on what else the machine runs.
double secondsSince(std::clock_t start) { return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC; }

}  // namespace

void ExpertPlayers::Timing::add(double s) {
  ++count;
  seconds += s;
  longest = std::max(longest, s);
}

SeatStrengths allSeats(Strength strength) {
  SeatStrengths result{};
  result.fill(strength);
  return result;
}

ExpertPlayers::ExpertPlayers(const SeatStrengths& strengths, const SearchSettings& settings)
    : strengths_(strengths), settings_(settings), solver_(std::make_unique<OpenSolver>(settings.tableBits)) {
  solver_->setNodeLimit(static_cast<std::uint64_t>(settings.nodeLimit));
}

const std::vector<GameOption>& ExpertPlayers::optionsOf(const GameState& state, int seat) {
  Memo& memo = at(memo_, seat);
  if (!memo.filled || memo.deal != state.dealtHands) {
    const std::clock_t start = std::clock();
    memo.options = weighHand(state, seat, *solver_, settings_);
    bids_.add(secondsSince(start));
    memo.deal = state.dealtHands;
    memo.filled = true;
  }
  return memo.options;
}

BidLimit ExpertPlayers::bidLimit(const GameState& state, int seat) {
  return expertLimitFrom(state, optionsOf(state, seat), settings_);
}

void ExpertPlayers::declare(GameState& state, Announcer& announcer) {
  const int seat = state.declarerSeat;
  // The options are weighed from the ten cards as dealt, before the pickup.
  const std::vector<GameOption> options = optionsOf(state, seat);
  const std::clock_t start = std::clock();
  expertDeclare(state, announcer, options, *solver_, settings_);
  declares_.add(secondsSince(start));
}

int ExpertPlayers::chooseCard(const GameState& state, int seat) {
  const std::clock_t start = std::clock();
  const int slot = chooseExpertCard(state, seat, *solver_, settings_);
  cards_.add(secondsSince(start));
  return slot;
}

}  // namespace skat
