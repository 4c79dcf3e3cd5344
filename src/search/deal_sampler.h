// Dealing the cards a seat has not seen, many times, consistently with what
// it knows: its own cards, the cards played, the suits others have shown they
// lack, the skat when it has seen it, an open declarer's hand, and (softly)
// the bid the declarer had to reach.
#pragma once

#include <array>
#include <optional>

#include "rules/random_source.h"
#include "search/table_reading.h"

namespace skat {

struct SeatKnowledge {
  std::array<CardMask, 3> known{};  // cards known to be in each player's hand
  std::array<int, 3> handCount{};   // cards each player still holds
  CardMask knownSkat = 0;
  bool skatKnown = false;
  CardMask unknown = 0;  // the cards to deal
  std::array<unsigned, 3> voids{};
  // The declarer's suit game or Grand must be worth the bid (a soft wish):
  // 0 for none.
  int bidToReach = 0;
  int trumpSuit = 0;            // of that game, 1..5
  int extraLevels = 0;          // Hand, announcements
  CardMask declarerPlayed = 0;  // cards the declarer played (they count for its matadors)
  int declarer = 0;             // player index of the declarer
};

struct SampledDeal {
  std::array<CardMask, 3> hands{};
  CardMask skat = 0;
};

// What the seat (player index) knows of the table during the card play.
SeatKnowledge knowledgeOf(const GameState& state, const TableReading& table, int player);

// One deal consistent with the knowledge, or nothing when the random
// assignment kept failing (contradictory knowledge).
std::optional<SampledDeal> sampleDeal(const SearchGame& game, const SeatKnowledge& knowledge, SplitMix64& random);

}  // namespace skat
