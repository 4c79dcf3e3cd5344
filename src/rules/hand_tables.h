// The hands: ten slots for each seat 1..4 and the skat (holder 5), the deck
// used while dealing, and the hands as dealt.
#pragma once

#include <cstdint>

#include "rules/cards.h"
#include "rules/tables.h"

namespace skat {

// The dealt cards of one holder, as rank and suit bytes of slots 0..10.
using DealtHand = std::array<std::uint8_t, 22>;

struct HandTables {
  // [slot 0..10][holder 0..5]. Rank 0 marks an empty slot. A played card
  // leaves rank 0 and, in handSuit, the mark rank * 10 + suit. The skat uses
  // slots 1 and 2; the computer declarer stages its discard in skat slots 6
  // and 7.
  Table2<int, kSlots + 1, kHolders + 1> handRank{};
  Table2<int, kSlots + 1, kHolders + 1> handSuit{};

  // [holder 0..5]: set while the holder's cards are in trump-order coding.
  std::array<bool, kHolders + 1> trumpCoded{};

  // [card number 1..32] while dealing; a dealt card's rank entry is 0.
  std::array<int, kCardsInDeck + 1> deckRank{};
  std::array<int, kCardsInDeck + 1> deckSuit{};

  // [player 0..5]: the hands right after the deal (holder 5 the skat); the
  // source of saved hands and the error log.
  std::array<DealtHand, kHolders + 1> dealtHands{};
};

}  // namespace skat
