/*
 * Turns the game state into a list of keyboard stops and finds the next stop in such a list.
 * Nothing is kept between calls: the caller holds the current stop and, for keptFocus(), the list
 * from before the change. The last two functions look at the trick in progress instead, to offer a
 * card that the rules allow.
 */
#include "table/hand_focus.h"

#include <algorithm>

#include "rules/tables.h"
#include "rules/trick_rules.h"
#include "rules/trump_coding.h"

namespace skat::table {

std::vector<int> focusStops(const GameState& s, bool exchange) {
  std::vector<int> stops;
  int held = 0;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (at(s.handRank, slot, kHumanSeat) != 0) {
      stops.push_back(cardNumberAt(s, kHumanSeat, slot));
      ++held;
    }
  if (!exchange) return stops;
  for (int slot = 1; slot <= 2; ++slot)
    if (at(s.handRank, slot, kSkatHolder) != 0) {
      stops.push_back(cardNumberAt(s, kSkatHolder, slot));
      ++held;
    }
  // Twelve cards less those held lie in the pocket.
  if (held < kSlots + 2) stops.push_back(kPocketStop);
  return stops;
}

int stepFocus(const std::vector<int>& stops, int current, int step) {
  if (stops.empty()) return 0;
  const auto n = static_cast<int>(stops.size());
  const auto found = std::find(stops.begin(), stops.end(), current);
  if (found == stops.end()) return step >= 0 ? stops.front() : stops.back();
  const int index = static_cast<int>(found - stops.begin());
  // In C++ the remainder of a negative number is negative, hence the added n: with 5 stops, one
  // step left from index 0 gives (-1 + 5) % 5 = 4, the last stop.
  return at(stops, ((index + step) % n + n) % n);
}

int keptFocus(const std::vector<int>& before, const std::vector<int>& now, int current) {
  if (now.empty()) return 0;
  if (std::find(now.begin(), now.end(), current) != now.end()) return current;
  const auto at = std::find(before.begin(), before.end(), current);
  if (at != before.end()) {
    for (auto next = at + 1; next != before.end(); ++next)
      if (std::find(now.begin(), now.end(), *next) != now.end()) return *next;
    for (auto previous = at; previous != before.begin();)
      if (--previous; std::find(now.begin(), now.end(), *previous) != now.end()) return *previous;
  }
  return now.front();
}

bool humanLeads(const GameState& s) {
  // The clamp keeps the row inside playedRank when no trick from 1 to kTricks is in progress.
  const int trick = std::clamp(s.trickNumber, 1, kTricks);
  for (int seat = 1; seat <= 4; ++seat)
    if (at(s.playedRank, trick, seat) != 0) return false;
  return true;
}

int firstPlayableCard(const GameState& s) {
  const bool leading = humanLeads(s);
  int first = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (at(s.handRank, slot, kHumanSeat) == 0) continue;
    if (isLegalPlay(s, kHumanSeat, slot, leading)) return cardNumberAt(s, kHumanSeat, slot);
    // Remembered as a fallback: if no slot passes isLegalPlay(), the first card held is still
    // returned.
    if (first == 0) first = cardNumberAt(s, kHumanSeat, slot);
  }
  return first;
}

}  // namespace skat::table
