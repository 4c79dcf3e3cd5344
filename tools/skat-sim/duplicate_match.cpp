/*
 * Measures Expert against Standard by replaying the same cards: each deal seed gives one run with
 * Standard everywhere, then one run per playing seat with Expert there. Each run gets its own
 * state, table and random source, and a listener catches the result as the hand settles. The match
 * checks that the cards were alike before it subtracts scores, then turns the deal averages into a
 * mean and a confidence interval.
 */
#include "duplicate_match.h"

#include <cmath>
#include <iomanip>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/game_loop.h"
#include "driver/headless_table.h"
#include "rules/list_scoring.h"
#include "search/expert_players.h"

namespace skat {

namespace {

constexpr int kMatchPlayers = 3;

struct DealOutcome {
  std::array<int, kSeats + 1> score{};  // tournament score of each seat
  std::array<DealtHand, kHolders + 1> dealt{};
  int declarer = 0;
  bool won = false;
  std::array<int, 3> playingSeats{};
};

class OutcomeListener : public GameEvents {
 public:
  explicit OutcomeListener(const GameState& state) : state_(state) {}
  void dealt() override { ++deals; }
  void settled(const HandResult& r) override {
    outcome.declarer = state_.declarerSeat;
    outcome.won = r.won;
    outcome.score = listPointsBySeat(listScore(r.value, r.won, kMatchPlayers), state_.declarerSeat, state_.sitOutSeat);
  }
  int deals = 0;
  DealOutcome outcome;

 private:
  const GameState& state_;
};

DealOutcome playOnce(const GameState& rules, std::uint32_t dealSeed, const SeatStrengths& strengths,
                     const SearchSettings& search, const std::string& programFolder) {
  GameState state;
  // Takes over the rules alone, so a run starts from a fresh state with nothing left from an
  // earlier hand.
  static_cast<Settings&>(state) = static_cast<const Settings&>(rules);
  state.playerCount = kMatchPlayers;
  HeadlessTable table;
  // Rebuilt from the same seed in each run of a deal, which is what makes the cards repeat.
  DeterministicRandom random(dealSeed);
  OutcomeListener listener(state);
  // Turns false once a deal has been dealt, so the game loop stops after a single hand.
  table.onKeepPlaying = [&] { return listener.deals < 1; };
  // The driver's trap tells what went wrong in its "Nobody's Perfect" box.
  std::string failure = "a deal of the match failed";
  table.onMessageBox = [&](const std::string& title, const std::string& text, GameDialogs::Buttons buttons) {
    if (title == "Nobody's Perfect") failure = text;
    return buttons == GameDialogs::Buttons::YesNo ? GameDialogs::Answer::Yes : GameDialogs::Answer::Ok;
  };
  DriverOptions options;
  options.computerPlaysSeat4 = true;
  options.programFolder = programFolder;
  ExpertPlayers expert(strengths, search);
  Driver driver{state, table, random, listener, options, {}};
  driver.expert = &expert;
  if (runGame(driver) != 0) throw std::runtime_error(failure);
  listener.outcome.dealt = state.dealtHands;
  int n = 0;
  // With four seats and seat 4 sitting out this stores 1, 2, 3; the array has room for three, so
  // one seat must sit out.
  for (int seat = 1; seat <= kSeats; ++seat)
    if (seat != state.sitOutSeat) listener.outcome.playingSeats[static_cast<std::size_t>(n++)] = seat;
  return listener.outcome;
}

}  // namespace

DuplicateResult playDuplicateMatch(const GameState& rules, int deals, std::uint32_t seed, const SearchSettings& search,
                                   const std::string& programFolder, std::ostream& progress) {
  DuplicateResult result;
  std::vector<double> perDeal;
  SplitMix64 seeds(seed);
  for (int deal = 0; deal < deals; ++deal) {
    const auto dealSeed = static_cast<std::uint32_t>(seeds.next());
    SearchSettings settings = search;
    // Each deal gets its own search seed, shared by all its runs: 5 and deal seed 12 give 9.
    settings.seed = search.seed ^ dealSeed;
    const DealOutcome base = playOnce(rules, dealSeed, allSeats(Strength::Standard), settings, programFolder);
    double difference = 0.0;
    for (int seat : base.playingSeats) {
      SeatStrengths strengths = allSeats(Strength::Standard);
      strengths[static_cast<std::size_t>(seat)] = Strength::Expert;
      const DealOutcome expert = playOnce(rules, dealSeed, strengths, settings, programFolder);
      if (expert.dealt != base.dealt) throw std::runtime_error("a deal was not dealt alike in every seating");
      // An Expert who scores 70 where Standard scored -90 adds 160.
      difference += expert.score[static_cast<std::size_t>(seat)] - base.score[static_cast<std::size_t>(seat)];
      // Expert may declare in up to three runs of a deal, while the base run counts once at most,
      // so the two totals need not agree.
      if (expert.declarer == seat) {
        ++result.expertGames;
        result.expertWon += expert.won ? 1 : 0;
      }
      if (base.declarer == seat) {
        ++result.standardGames;
        result.standardWon += base.won ? 1 : 0;
      }
    }
    // One averaged value per deal, because its seats share the same cards and are not independent
    // samples: 160, 0 and -40 give 40.
    perDeal.push_back(difference / 3.0);
    if ((deal + 1) % 50 == 0) progress << "deal " << deal + 1 << "\n" << std::flush;
  }
  result.deals = deals;
  double sum = 0.0;
  for (double d : perDeal) sum += d;
  result.meanPerDeal = deals > 0 ? sum / deals : 0.0;
  double squares = 0.0;
  for (double d : perDeal) squares += (d - result.meanPerDeal) * (d - result.meanPerDeal);
  // Sample deviation, which needs two deals: values 10 and 30 have mean 20, squares 200, deviation
  // 14.14 and a half width of 19.6.
  const double sd = deals > 1 ? std::sqrt(squares / (deals - 1)) : 0.0;
  result.halfWidth95 = deals > 0 ? 1.96 * sd / std::sqrt(static_cast<double>(deals)) : 0.0;
  return result;
}

void printDuplicateResult(std::ostream& out, const DuplicateResult& r, double seconds) {
  out << std::fixed << std::setprecision(2);
  out << "duplicate deals " << r.deals << " (each played by the Standard table and once per seat with Expert there)\n";
  out << "Expert minus Standard per seat and deal " << r.meanPerDeal << " +- " << r.halfWidth95 << " (95 %)\n";
  const int list = listDeals(kMatchPlayers);
  out << "per " << list << " deals " << r.meanPerDeal * list << " +- " << r.halfWidth95 * list
      << " (95 %: " << (r.meanPerDeal - r.halfWidth95) * list << " .. " << (r.meanPerDeal + r.halfWidth95) * list
      << ")\n";
  // 100.0 comes first so that the division is not an integer one; no games gives 0.
  auto rate = [](int won, int games) { return games == 0 ? 0.0 : 100.0 * won / games; };
  out << std::setprecision(1) << "games declared by the seat: Expert " << r.expertGames << " won "
      << rate(r.expertWon, r.expertGames) << "%, Standard " << r.standardGames << " won "
      << rate(r.standardWon, r.standardGames) << "%\n";
  out << std::setprecision(0) << "seconds " << seconds << "\n";
}

}  // namespace skat
