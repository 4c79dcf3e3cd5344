/*
 * Counts the cards in hands, skat, tricks and the set-aside span, then reports the first fault
 * found. Each place is converted to natural coding first, so the check also works during a trump
 * game.
 */
#include "rules/card_placement.h"

#include <array>

namespace skat {

namespace {

struct Count {
  std::array<int, kCardsInDeck + 1> seen{};
  std::string fault;

  void add(CardCode card, const char* where) {
    if (card.rank == 0) return;
    // A suit outside 1..4 becomes number 0, so the range check below catches it before seen is
    // indexed.
    const int number = card.suit >= 1 && card.suit <= 4 ? naturalCardNumber(card.rank, card.suit) : 0;
    if (number < 1 || number > kCardsInDeck) {
      // Only the first bad card is kept; later ones are skipped without being counted.
      if (fault.empty())
        fault = std::string("no such card (rank ") + std::to_string(card.rank) + ", suit " + std::to_string(card.suit) +
                ") in " + where;
      return;
    }
    ++seen[static_cast<std::size_t>(number)];
  }
};

}  // namespace

std::string cardPlacementFault(const GameState& state, std::span<const CardCode> aside) {
  Count count;
  for (int seat = 1; seat <= kSeats; ++seat)
    for (int slot = 1; slot <= kSlots; ++slot) count.add(naturalCardAt(state, seat, slot), "a hand");
  for (int slot = 1; slot <= 2; ++slot) count.add(naturalCardAt(state, kSkatHolder, slot), "the skat");
  for (int trick = 1; trick <= kTricks; ++trick)
    for (int seat = 1; seat <= kSeats; ++seat)
      count.add(naturalCard(state, state.playedRank[trick][seat], state.playedSuit[trick][seat]), "a trick");
  for (const CardCode& card : aside) count.add(card, "the cards laid away");
  // This goes before the count check, because a garbled card usually leaves a real one missing and
  // would otherwise be reported as that.
  if (!count.fault.empty()) return count.fault;
  for (int number = 1; number <= kCardsInDeck; ++number) {
    const int n = count.seen[static_cast<std::size_t>(number)];
    if (n == 1) continue;
    const CardCode card = cardOfNumber(number);
    return "the card of rank " + std::to_string(card.rank) + ", suit " + std::to_string(card.suit) +
           (n == 0 ? " is missing" : " is in " + std::to_string(n) + " places");
  }
  return {};
}

}  // namespace skat
