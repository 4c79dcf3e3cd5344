// Speed of the open-handed solver: whole ten-trick games (suit game, Grand,
// Null) over a fixed set of deals, each solved from the first card with an
// empty table, the way the Expert players solve a sampled deal.
//
// Run search-bench from a quiet machine: the processor times shift with what
// else runs; nodes/solve does not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

#include "search/open_solver.h"

namespace {

using skat::CardMask;
using skat::OpenPosition;

// Ten cards for each of the three players, from a shuffled pack.
OpenPosition randomHands(std::mt19937& rng) {
  std::array<int, skat::kSearchCards> bits{};
  for (int i = 0; i < skat::kSearchCards; ++i) bits[static_cast<std::size_t>(i)] = i;
  std::shuffle(bits.begin(), bits.end(), rng);
  OpenPosition p;
  for (int i = 0; i < 30; ++i)
    p.hands[static_cast<std::size_t>(i / 10)] |= CardMask{1} << bits[static_cast<std::size_t>(i)];
  return p;
}

// 200 deals; the declarer is the player with the most trumps (in Null the
// one with the fewest high cards), forehand (player 0) leads.
std::vector<OpenPosition> fixedDeals(const skat::SearchGame& game) {
  std::mt19937 rng(20240501u);
  std::vector<OpenPosition> deals;
  for (int d = 0; d < 200; ++d) {
    OpenPosition p = randomHands(rng);
    int best = -1;
    for (int player = 0; player < 3; ++player) {
      const CardMask hand = p.hands[static_cast<std::size_t>(player)];
      const int score = game.isNull() ? -std::popcount(hand & 0xF0F0F0F0u)
                                      : std::popcount(hand & game.groupMask(skat::kTrumpGroup)) * 4 +
                                            std::popcount(hand & 0x40404040u);
      if (score > best) {
        best = score;
        p.declarer = player;
      }
    }
    deals.push_back(p);
  }
  return deals;
}

// 200 deals of suit games a player would bid: the declarer holds six
// trumps or more, or five with two jacks (the first such player from
// forehand); forehand leads.
std::vector<OpenPosition> biddableDeals(const skat::SearchGame& game) {
  std::mt19937 rng(20261216u);
  std::vector<OpenPosition> deals;
  const CardMask trumps = game.groupMask(skat::kTrumpGroup);
  const CardMask jacks = CardMask{0xF} << 28;
  while (deals.size() < 200) {
    OpenPosition p = randomHands(rng);
    for (int player = 0; player < 3; ++player) {
      const CardMask hand = p.hands[static_cast<std::size_t>(player)];
      const int held = std::popcount(hand & trumps);
      if (held >= 6 || (held == 5 && std::popcount(hand & jacks) >= 2)) {
        p.declarer = player;
        deals.push_back(p);
        break;
      }
    }
  }
  return deals;
}

// Asks `question` (solve or a null-window test) about a deal with an empty
// table; returns its answer and adds the nodes it took to `nodes`.
template <typename Question>
int askAfresh(skat::OpenSolver& solver, const skat::SearchGame& game, const OpenPosition& deal, Question question,
              std::uint64_t& nodes) {
  solver.setGame(game, deal.declarer);
  solver.clear();
  const std::uint64_t before = solver.nodes();
  const int answer = question(solver, deal);
  nodes += solver.nodes() - before;
  return answer;
}

// Each iteration asks about the next deal of the set.
template <typename Question>
void measure(benchmark::State& bench, const skat::SearchGame& game, const std::vector<OpenPosition>& deals,
             Question question) {
  skat::OpenSolver solver;
  std::size_t next = 0;
  std::uint64_t nodes = 0;
  for (auto _ : bench) benchmark::DoNotOptimize(askAfresh(solver, game, deals[next++ % deals.size()], question, nodes));
  bench.counters["nodes/solve"] =
      benchmark::Counter(static_cast<double>(nodes) / static_cast<double>(bench.iterations()));
}

int solve(skat::OpenSolver& solver, const OpenPosition& deal) { return solver.solve(deal); }

void solveWholeGames(benchmark::State& bench, skat::SearchKind kind) {
  const skat::SearchGame game(kind, 4);
  measure(bench, game, fixedDeals(game), solve);
}

void solveBiddableGames(benchmark::State& bench) {
  const skat::SearchGame game(skat::SearchKind::Suit, 4);
  measure(bench, game, biddableDeals(game), solve);
}

// The test the card play asks most: does the declarer reach 61?
void winTestWholeGames(benchmark::State& bench) {
  const skat::SearchGame game(skat::SearchKind::Suit, 4);
  measure(bench, game, fixedDeals(game), [](skat::OpenSolver& solver, const OpenPosition& deal) {
    return solver.reaches(deal, skat::kWinningPoints) ? 1 : 0;
  });
}

}  // namespace

// Each iteration solves the next deal of the fixed set, so the figures are
// averages over the first `kDealsMeasured` deals.
constexpr int kDealsMeasured = 40;
BENCHMARK_CAPTURE(solveWholeGames, suit, skat::SearchKind::Suit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kDealsMeasured);
BENCHMARK_CAPTURE(solveWholeGames, grand, skat::SearchKind::Grand)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kDealsMeasured);
BENCHMARK_CAPTURE(solveWholeGames, null, skat::SearchKind::Null)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kDealsMeasured);
BENCHMARK(solveBiddableGames)->Unit(benchmark::kMillisecond)->Iterations(kDealsMeasured);
BENCHMARK(winTestWholeGames)->Unit(benchmark::kMillisecond)->Iterations(kDealsMeasured);
// "search-bench --values N" prints the exact values of the first N deals of
// each kind and the nodes they took, to check that a change to the solver
// keeps every value.
int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--values") {
    const int count = std::clamp(std::atoi(argv[2]), 0, 200);
    for (const auto kind : {skat::SearchKind::Suit, skat::SearchKind::Grand, skat::SearchKind::Null}) {
      const skat::SearchGame game(kind, 4);
      const auto deals = fixedDeals(game);
      skat::OpenSolver solver;
      std::uint64_t nodes = 0;
      for (int d = 0; d < count; ++d)
        std::printf("%d ", askAfresh(solver, game, deals[static_cast<std::size_t>(d)], solve, nodes));
      std::printf("\nnodes %llu\n", static_cast<unsigned long long>(nodes));
    }
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
