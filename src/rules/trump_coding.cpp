#include "rules/trump_coding.h"

namespace skat {

CardCode toTrumpOrder(CardCode natural, int trumpSuit) {
  switch (natural.rank) {
    case kJack: return {13 + natural.suit, trumpSuit};
    case kQueen: return {kCodedQueen, natural.suit};
    case kKing: return {kCodedKing, natural.suit};
    case kTen: return {kCodedTen, natural.suit};
    case kAce: return {kCodedAce, natural.suit};
    default: return natural;  // 7, 8, 9 and empty slots
  }
}

namespace {

int lastSlot(int holder) { return holder == kSkatHolder ? 2 : kSlots; }

bool validHolder(int holder) { return holder >= 1 && holder <= kHolders; }

}  // namespace

void encodeTrumps(GameState& state, int holder, int trumpSuit) {
  if (trumpSuit == 0 || !validHolder(holder) || state.trumpCoded[holder]) return;
  for (int slot = 1; slot <= lastSlot(holder); ++slot) {
    if (state.handRank[slot][holder] == 0) continue;
    const CardCode coded = toTrumpOrder({state.handRank[slot][holder], state.handSuit[slot][holder]}, trumpSuit);
    state.handRank[slot][holder] = coded.rank;
    state.handSuit[slot][holder] = coded.suit;
  }
  state.trumpCoded[holder] = true;
}

void decodeTrumps(GameState& state, int holder, int trumpSuit) {
  if (trumpSuit == 0 || !validHolder(holder) || !state.trumpCoded[holder]) return;
  for (int slot = 1; slot <= lastSlot(holder); ++slot) {
    if (state.handRank[slot][holder] == 0) continue;
    const CardCode natural = fromTrumpOrder({state.handRank[slot][holder], state.handSuit[slot][holder]});
    state.handRank[slot][holder] = natural.rank;
    state.handSuit[slot][holder] = natural.suit;
  }
  state.trumpCoded[holder] = false;
}

CardCode naturalCard(const GameState& state, int rank, int suit) {
  if (!state.trumpGameInForce()) return {rank, suit};
  return fromTrumpOrder({rank, suit});
}

std::uint32_t naturalCardBits(const GameState& state, int holder) {
  if (!validHolder(holder)) return 0;
  std::uint32_t bits = 0;
  for (int slot = 1; slot <= lastSlot(holder); ++slot) {
    const CardCode card = naturalCardAt(state, holder, slot);
    if (card.rank >= kSeven && card.rank <= kAce && card.suit >= kDiamonds && card.suit <= kClubs)
      bits |= naturalCardBit(card.rank, card.suit);
  }
  return bits;
}

int naturalCardNumber(int rank, int suit) { return rank + 8 * suit - 14; }

int cardNumber(const GameState& state, int rank, int suit) {
  const CardCode natural = naturalCard(state, rank, suit);
  return naturalCardNumber(natural.rank, natural.suit);
}

int cardNumberAt(const GameState& state, int holder, int slot) {
  const CardCode natural = naturalCardAt(state, holder, slot);
  return naturalCardNumber(natural.rank, natural.suit);
}

CardCode cardOfNumber(int number) {
  if (number < 1 || number > kCardsInDeck) return {};
  return {(number - 1) % 8 + 7, (number - 1) / 8 + 1};
}

}  // namespace skat
