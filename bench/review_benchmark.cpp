// Speed of "Review my play": the review of a whole hand from seat 4's side
// (every card weighed open-handed, the Expert's choice from the seat's view
// at each of its cards, the Expert's bid and, when seat 4 declared, its game)
// over a fixed set of hands. The hands are dealt from a fixed seed, declared
// by the player with the most trumps (clubs or Grand) and played out by the
// Expert card play of every seat, as a table of Expert players would.
//
// Run review-bench on a quiet machine, pinned to one core
// (taskset -c 1 build/bin/review-bench): the review is meant to take well
// under a second of one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "search/play_review.h"

namespace {

using skat::CardMask;
using skat::PlayedHand;

constexpr int kHands = 12;
constexpr int kPerson = 4;

PlayedHand dealtHand(std::mt19937& rng, int number) {
  std::array<int, skat::kSearchCards> cards{};
  for (int i = 0; i < skat::kSearchCards; ++i) cards[static_cast<std::size_t>(i)] = i + 1;
  std::shuffle(cards.begin(), cards.end(), rng);
  PlayedHand hand;
  hand.sitOutSeat = 2;
  const std::array<int, 3> seats{1, 3, 4};
  hand.middlehandSeat = seats[static_cast<std::size_t>(number % 3)];
  for (int i = 0; i < 30; ++i)
    hand.dealt[static_cast<std::size_t>(seats[static_cast<std::size_t>(i / 10)])] |=
        CardMask{1} << (cards[static_cast<std::size_t>(i)] - 1);
  hand.dealtSkat = CardMask{1} << (cards[30] - 1) | CardMask{1} << (cards[31] - 1);
  // Every other hand a Grand; the declarer holds the most trumps (jacks
  // count double) and plays Hand.
  const bool grand = number % 2 == 1;
  const CardMask jacks = 0x08080808u;  // the jacks' natural bits
  const CardMask clubs = 0xFF000000u;
  int best = -1;
  for (int seat : seats) {
    const CardMask h = hand.dealt[static_cast<std::size_t>(seat)];
    const int score = 2 * std::popcount(h & jacks) + (grand ? 0 : std::popcount(h & clubs & ~jacks));
    if (score > best) {
      best = score;
      hand.declarerSeat = seat;
    }
  }
  hand.trumpSuit = grand ? skat::kGrandTrumps : skat::kClubs;
  hand.gameFlags = (grand ? skat::kKindGrand : skat::kKindSuit) | skat::kFlagHand;
  hand.bidValue = 18;
  hand.ruleBits = 1;
  hand.startHands = hand.dealt;
  hand.highestBid[static_cast<std::size_t>(hand.declarerSeat)] = 18;
  return hand;
}

// Plays the hand out: each seat the Expert's card from its own view.
void playOut(PlayedHand& hand) {
  skat::OpenSolver solver;
  const skat::SearchSettings settings;
  for (int step = 0; step < 30; ++step) {
    const skat::GameState view = skat::seatViewAt(hand, 1, step);
    // The seat to move: the leader of the trick in progress and the cards on it.
    const int trick = step / 3 + 1;
    int seat = view.trickLeader[trick];
    for (int k = 0; k < step % 3; ++k) seat = skat::nextPlayingSeat(view, seat);
    hand.cards.push_back({seat, skat::expertChoiceFromView(hand, seat, step, solver, settings)});
  }
}

const std::vector<PlayedHand>& fixedHands() {
  static const std::vector<PlayedHand> hands = [] {
    std::mt19937 rng(20261218u);
    std::vector<PlayedHand> result;
    for (int n = 0; n < kHands; ++n) {
      PlayedHand hand = dealtHand(rng, n);
      playOut(hand);
      result.push_back(hand);
    }
    return result;
  }();
  return hands;
}

void reviewWholeHand(benchmark::State& state) {
  const std::vector<PlayedHand>& hands = fixedHands();
  std::size_t next = 0;
  int costly = 0;
  for (auto _ : state) {
    const skat::PlayReview review = skat::reviewPlay(hands[next], kPerson);
    costly += review.costlyCards();
    benchmark::DoNotOptimize(review.startValue);
    next = (next + 1) % hands.size();
  }
  state.counters["costly/hand"] = benchmark::Counter(costly, benchmark::Counter::kAvgIterations);
}
BENCHMARK(reviewWholeHand)->Unit(benchmark::kMillisecond)->Iterations(3 * kHands);

}  // namespace

BENCHMARK_MAIN();
