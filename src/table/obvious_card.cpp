/*
 * Counts the human's cards by suit to see whether the choice is down to one card or one suit, and
 * then picks the slot by rank; 0 means that the player has to choose.
 */
#include "table/obvious_card.h"

#include "rules/card_count.h"
#include "rules/tables.h"
#include "rules/trump_coding.h"

namespace skat::table {

namespace {

// The slot of the highest (or lowest) card of a suit in the human's hand.
int extremeSlot(const GameState& s, int suit, bool highest) {
  int found = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int rank = at(s.handRank, slot, kHumanSeat);
    if (rank == 0 || at(s.handSuit, slot, kHumanSeat) != suit) continue;
    const int best = found == 0 ? 0 : at(s.handRank, found, kHumanSeat);
    if (found == 0 || (highest ? rank > best : rank < best)) found = slot;
  }
  return found;
}

}  // namespace

int obviousCard(const GameState& s, bool leading) {
  if (!leading && s.ledSuit >= 1 && s.ledSuit <= kSuitsWithGrand && countSuit(s, kHumanSeat, s.ledSuit) == 1) {
    const int slot = extremeSlot(s, s.ledSuit, true);
    return slot == 0 ? 0 : cardNumberAt(s, kHumanSeat, slot);
  }
  // The cards the human still holds before playing to this trick: 10 in trick 1, 3 in trick 8. A
  // suit with that count is the whole hand.
  const int left = 11 - s.trickNumber;
  for (int suit = 1; suit <= 4; ++suit) {
    if (!leading && suit == s.ledSuit) continue;
    if (left <= 0 || countSuit(s, kHumanSeat, suit) != left) continue;
    // Leading takes the highest card, following without the led suit the lowest; a null game turns
    // both round.
    const bool highest = leading ? !s.isNullGame() : s.isNullGame();
    const int slot = extremeSlot(s, suit, highest);
    return slot == 0 ? 0 : cardNumberAt(s, kHumanSeat, slot);
  }
  return 0;
}

}  // namespace skat::table
