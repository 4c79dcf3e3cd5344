#include "search/expert_players.h"

#include "search/expert_card.h"

namespace skat {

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
  Memo& memo = memo_[static_cast<std::size_t>(seat)];
  if (!memo.filled || memo.deal != state.dealtHands) {
    memo.options = weighHand(state, seat, *solver_, settings_);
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
  expertDeclare(state, announcer, options, *solver_, settings_);
}

int ExpertPlayers::chooseCard(const GameState& state, int seat) {
  return chooseExpertCard(state, seat, *solver_, settings_);
}

}  // namespace skat
