/*
 * Works out the runs of equal cards of a game and packs a position onto them. setGame derives the
 * run masks from the game alone and must come before load, because packRuns moves cards by runOf.
 * After load, a bit inside a run stands for a place in it, no longer for one particular card.
 */
#include "search/solver_position.h"

namespace skat::solver {

void Position::setGame(const SearchGame& searchGame, int declarerPlayer) {
  game = searchGame;
  declarer = declarerPlayer;
  null = game.isNull();
  // In Null only the order counts: every card of a suit is in one run.
  groupBottoms = 0;
  for (int g = 0; g <= kTrumpGroup; ++g)
    if (game.groupMask(g) != 0) groupBottoms |= game.groupMask(g) & (~game.groupMask(g) + 1);
  runOf.fill(0);
  inRuns = 0;
  runUpper = 0;
  for (int bit = 0; bit < kSearchCards;) {
    int end = bit + 1;
    while (end < kSearchCards && game.group(end) == game.group(bit) && (null || game.points(end) == game.points(bit)))
      ++end;
    if (end - bit >= 2) {
      const CardMask run = ((CardMask{1} << (end - bit)) - 1) << bit;
      for (int b = bit; b < end; ++b) at(runOf, b) = run;
      inRuns |= run;
      // Clearing the lowest bit leaves the rest of the run: for bits 4 to 6, run is 0x70 and
      // runUpper gains 0x60.
      runUpper |= run & (run - 1);
    }
    bit = end;
  }
}

void Position::load(const OpenPosition& position) {
  hands = position.hands;
  leader = position.leader;
  count = position.trickCount;
  for (int i = 0; i < count; ++i) at(trick, i) = at(position.trick, i);
  packRuns(position.trickMask());
}

void Position::packRuns(CardMask onTable) {
  std::array<int, kSearchCards> place{};
  for (int bit = 0; bit < kSearchCards; ++bit) at(place, bit) = bit;
  // Cards on the table count as live: they keep their place in the run until the trick is closed.
  const CardMask live = hands[0] | hands[1] | hands[2] | onTable;
  for (int bit = 0; bit < kSearchCards;) {
    const CardMask run = at(runOf, bit);
    if (run == 0) {
      ++bit;
      continue;
    }
    int next = bit;
    // With a run of bits 4 to 6 and only 4 and 6 live, 4 stays and 6 moves to 5.
    for (CardMask rest = live & run; rest != 0; rest &= rest - 1) at(place, std::countr_zero(rest)) = next++;
    bit = 32 - std::countl_zero(run);
  }
  std::array<CardMask, 3> packed{};
  for (std::size_t p = 0; p < 3; ++p)
    for (CardMask rest = hands[p]; rest != 0; rest &= rest - 1)
      packed[p] |= CardMask{1} << at(place, std::countr_zero(rest));
  hands = packed;
  for (int i = 0; i < count; ++i) {
    int& card = at(trick, i);
    card = at(place, card);
  }
}

}  // namespace skat::solver
