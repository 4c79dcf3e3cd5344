/*
 * Counts the events of a simulation and prints the totals at the end. A game's type is read from
 * the shared game state when it is declared and kept until settled() books the result under it, so
 * declared() has to come first. The state is held by reference and must outlive the summary.
 */
#include "sim_summary.h"

#include <iomanip>

#include "driver/kontra.h"

namespace skat {

namespace {

const char* const kTypeNames[] = {"",      "diamonds", "hearts",    "spades",      "clubs",
                                  "grand", "null",     "null hand", "null ouvert", "null ouvert hand"};

}  // namespace

SimSummary::SimSummary(const GameState& state) : state_(state) {
  // The series count may not start at 0, so print() shows only the difference: 5 now and 2 at the
  // start give 3.
  for (int seat = 1; seat <= kSeats; ++seat) seriesAtStart_[seat] = state.seriesWon[seat];
}

void SimSummary::declared() { currentType_ = declaredGameType(state_); }

void SimSummary::settled(const HandResult& result) {
  // A Ramsch is counted apart and leaves the table of types alone; a won one is a durchmarsch.
  if (result.ramsch) {
    ++ramsch_;
    if (result.won) ++durchmarsch_;
    return;
  }
  if (currentType_ < 1 || currentType_ > kTypes) return;
  TypeCount& type = types_[currentType_];
  ++type.games;
  if (result.won) ++type.won;
  type.points += result.declarerPoints;
}

void SimSummary::print(std::ostream& out, double seconds) const {
  out << "deals " << deals_ << "\n";
  out << "thrown in " << thrownIn_ << "\n";
  if (ramsch_ != 0) out << "ramsch " << ramsch_ << " (durchmarsch " << durchmarsch_ << ")\n";
  out << "games by type:\n";
  for (int type = 1; type <= kTypes; ++type) {
    const TypeCount& t = types_[type];
    if (t.games == 0) continue;
    // Starting with 100.0 keeps the division out of integers: 3 of 4 games give 75.0.
    out << "  " << std::left << std::setw(17) << kTypeNames[type] << std::right << std::setw(7) << t.games
        << "  declarer won " << std::fixed << std::setprecision(1) << std::setw(5) << 100.0 * t.won / t.games
        << "%  average declarer points " << std::setw(5) << static_cast<double>(t.points) / t.games << "\n";
  }
  out << "series won:";
  for (int seat = 1; seat <= kSeats; ++seat)
    out << " seat " << seat << ": " << state_.seriesWon[seat] - seriesAtStart_[seat];
  out << "\n";
  out << "deals per second " << std::fixed << std::setprecision(0) << (seconds > 0 ? deals_ / seconds : 0.0) << "\n";
}

}  // namespace skat
