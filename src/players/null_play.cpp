/*
 * Picks a card for one seat by handing the choice to the declarer's or the defender's lead or
 * follow routine, then checks the answer against the hand. A choice that breaks the rules of play
 * is replaced by a legal card.
 */
#include "players/null_play.h"

#include "players/null_declarer_play.h"
#include "players/null_defender_play.h"
#include "players/null_hand.h"
#include "rules/card_count.h"

namespace skat {

namespace {

// Any card the seat may play, the lowest of the led suit first.
int anyLegalCard(const GameState& state, int seat, int position, int ledSuit) {
  // A leader has no led suit to follow, so the search goes straight to the first filled slot, as
  // it does for a seat void in the suit.
  if (position > 1)
    if (const int slot = nullLowestSlot(state, seat, ledSuit); slot != 0) return slot;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (state.handRank[slot][seat] != 0) return slot;
  return 0;
}

bool legal(const GameState& state, int seat, int slot, int position, int ledSuit) {
  if (slot < 1 || slot > kSlots || state.handRank[slot][seat] == 0) return false;
  return position == 1 || state.handSuit[slot][seat] == ledSuit || countSuit(state, seat, ledSuit) == 0;
}

}  // namespace

int skate_misplay(const GameState& state, int position, int seat, int next, int partner, [[maybe_unused]] int previous,
                  int ledSuit, int bestRank, int bestSuit) {
  if (seat < 1 || seat > kSeats) return 0;
  int slot = 0;
  if (seat == state.declarerSeat) {
    slot = position == 1 ? nullDeclarerLead(state, seat) : nullDeclarerFollow(state, seat, position, ledSuit, bestRank);
  } else {
    slot = position == 1 ? nullDefenderLead(state, seat, next, partner)
                         : nullDefenderFollow(state, seat, ledSuit, bestRank, bestSuit);
  }
  // A routine that answers 0 fails the check as well, so 0 is returned only for an empty hand.
  return legal(state, seat, slot, position, ledSuit) ? slot : anyLegalCard(state, seat, position, ledSuit);
}

}  // namespace skat
