// Speed of the Hint command: the Expert's advice to the human (a copy of what
// the human knows, then the search) at the decisions of a few deals played
// on the headless table: every bid the human is asked for and every card it
// plays (the human passes and plays its first card that may be played).
// Each iteration gives one hint of the next decision of the set.
#include <benchmark/benchmark.h>

#include <vector>

#include "driver/deal.h"
#include "driver/game_loop.h"
#include "driver/headless_table.h"
#include "rules/bid_panel_answer.h"
#include "rules/trick_rules.h"
#include "rules/trump_coding.h"
#include "search/advice.h"

namespace {

using skat::Decision;
using skat::GameState;

constexpr int kDeals = 12;

struct Moment {
  GameState state;
  Decision decision;
};

// The human's decisions of the first kDeals deals.
const std::vector<Moment>& moments() {
  static const std::vector<Moment> all = [] {
    std::vector<Moment> found;
    for (std::uint32_t seed = 1; seed <= kDeals; ++seed) {
      GameState state;
      state.playerCount = 3;
      state.displayDelay = 0;
      skat::HeadlessTable table;
      skat::DeterministicRandom random(seed);
      skat::GameEvents events;
      skat::Driver driver{state, table, random, events, {}, {}};
      skat::chooseFirstMiddlehand(state, random);
      skat::newDeal(state, random);
      table.onHumanTurn = [&state, &found](skat::HumanTurn turn) {
        if (turn == skat::HumanTurn::Bid) {
          found.push_back({state, Decision::Bid});
          state.bidPanelAnswer = skat::BidPanelAnswer::pass(state.bidValue).packed();
        }
        if (turn != skat::HumanTurn::PlayCard) return;
        found.push_back({state, Decision::PlayCard});
        bool first = true;
        for (int seat = 1; seat <= skat::kSeats; ++seat)
          if (state.playedRank[state.trickNumber][seat] != 0) first = false;
        for (int slot = 1; slot <= skat::kSlots && state.clickedCard == 0; ++slot)
          if (skat::isLegalPlay(state, skat::kHumanSeat, slot, first))
            state.clickedCard = skat::cardNumberAt(state, skat::kHumanSeat, slot);
      };
      try {
        skat::playDeal(driver, true);
      } catch (const skat::DealInterrupted&) {
      }
    }
    return found;
  }();
  return all;
}

void hints(benchmark::State& bench, Decision decision) {
  std::vector<const Moment*> chosen;
  for (const Moment& m : moments())
    if (m.decision == decision) chosen.push_back(&m);
  std::size_t next = 0;
  for (auto _ : bench) {
    const Moment& m = *chosen[next++ % chosen.size()];
    benchmark::DoNotOptimize(skat::expertChoice(m.state, skat::kHumanSeat, m.decision, skat::SearchSettings{}));
  }
  bench.counters["decisions"] = static_cast<double>(chosen.size());
}

}  // namespace

BENCHMARK_CAPTURE(hints, bid, Decision::Bid)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(hints, card, Decision::PlayCard)->Unit(benchmark::kMillisecond)->Iterations(80);

BENCHMARK_MAIN();
