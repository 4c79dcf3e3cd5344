// Speed of the game without windows: whole deals with every seat played by
// the computer (logging off), and the two routines most of that time goes to.
#include <benchmark/benchmark.h>

#include "driver/deal.h"
#include "driver/game_loop.h"
#include "driver/headless_table.h"
#include "players/hand_evaluation.h"
#include "storage/data_folder.h"

namespace {

// Plays `state.range(0)` deals per iteration, like skat-sim without a log.
void fullDeals(benchmark::State& bench) {
  const int players = static_cast<int>(bench.range(0));
  std::int64_t deals = 0;
  std::uint32_t seed = 1;
  for (auto _ : bench) {
    skat::GameState state;
    state.playerCount = players;
    state.displayDelay = 0;
    state.talkBubblesOff = 1;
    skat::HeadlessTable table;
    skat::DeterministicRandom random(seed++);
    int played = 0;
    struct Counter : skat::GameEvents {
      int* count;
      explicit Counter(int* c) : count(c) {}
      void dealt() override { ++*count; }
    } counter(&played);
    table.onKeepPlaying = [&] { return played < 1000; };
    skat::DriverOptions options;
    options.computerPlaysSeat4 = true;
    options.programFolder = skat::currentProgramFolder();
    skat::Driver driver{state, table, random, counter, options, {}};
    skat::runGame(driver);
    deals += played;
  }
  bench.counters["deals/s"] = benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
}
BENCHMARK(fullDeals)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void evaluateHand(benchmark::State& bench) {
  skat::GameState state;
  state.playerCount = 3;
  skat::DeterministicRandom random(5);
  skat::chooseFirstMiddlehand(state, random);
  skat::newDeal(state, random);
  int seat = 1;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(skat::evaluateHand(state, seat, false));
    seat = seat == 1 ? 3 : 1;
  }
}
BENCHMARK(evaluateHand);

}  // namespace

BENCHMARK_MAIN();
