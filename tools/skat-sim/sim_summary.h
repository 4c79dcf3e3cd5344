// The simulator's summary: deals, thrown-in deals, Ramsch deals (when
// there were any), games by type with the
// declarers' win rates and card points, series won, deals per second.
#pragma once

#include <array>
#include <ostream>

#include "driver/game_events.h"
#include "rules/game_state.h"

namespace skat {

class SimSummary : public GameEvents {
 public:
  explicit SimSummary(const GameState& state);
  void dealt() override { ++deals_; }
  void handOver(bool thrownIn) override {
    if (thrownIn) ++thrownIn_;
  }
  void declared() override;
  void settled(const HandResult& result) override;
  void print(std::ostream& out, double seconds) const;

 private:
  // diamonds, hearts, spades, clubs, grand, null, null hand, null ouvert, null ouvert hand
  static constexpr int kTypes = 9;
  struct TypeCount {
    int games = 0;
    int won = 0;
    long points = 0;
  };
  const GameState& state_;
  std::array<int, kSeats + 1> seriesAtStart_{};
  int deals_ = 0;
  int thrownIn_ = 0;
  int ramsch_ = 0;
  int durchmarsch_ = 0;
  int currentType_ = 0;
  std::array<TypeCount, kTypes + 1> types_{};
};

}  // namespace skat
