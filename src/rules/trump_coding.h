// Trump-order coding of suit games and Grand, and card numbers.
//
// In trump order every plain suit runs 7 8 9 Q K 10 A as codes 7..13, and the
// four jacks take the trump suit with codes 14 (diamonds) .. 17 (clubs), so
// that "higher code of the same suit wins" holds for every suit, trumps
// included. Null games keep the natural coding.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace skat {

struct CardCode {
  int rank = 0;
  int suit = 0;
  bool operator==(const CardCode&) const = default;
};

// One card from natural to trump-order coding and back. Empty cards (rank 0)
// stay as they are.
CardCode toTrumpOrder(CardCode natural, int trumpSuit);
constexpr CardCode fromTrumpOrder(CardCode coded) {
  if (coded.rank >= kCodedDiamondJack && coded.rank <= kCodedClubJack) return {kJack, coded.rank - 13};
  switch (coded.rank) {
    case kCodedQueen: return {kQueen, coded.suit};
    case kCodedKing: return {kKing, coded.suit};
    case kCodedTen: return {kTen, coded.suit};
    case kCodedAce: return {kAce, coded.suit};
    default: return coded;
  }
}

// Rewrites the holder's slots 1..10 (the skat's 1..2) into trump order for
// trumpSuit 1..5 and sets its trump-coded flag. Does nothing for trumpSuit 0
// or a holder that is already coded.
void encodeTrumps(GameState& state, int holder, int trumpSuit);
// The reverse; does nothing for trumpSuit 0 or a holder that is not coded.
void decodeTrumps(GameState& state, int holder, int trumpSuit);

// A stored card in natural coding: converted while a suit game or Grand is
// in force, returned unchanged at every other time.
CardCode naturalCard(const GameState& state, int rank, int suit);
// The card in one slot in natural coding. It follows the holder's own
// trump-coded flag, so it also reads a hand that the bidding has coded on
// trial.
inline CardCode naturalCardAt(const GameState& state, int holder, int slot) {
  if (holder < 1 || holder > kHolders || slot < 0 || slot > kSlots) return {};
  const CardCode stored{state.handRank[slot][holder], state.handSuit[slot][holder]};
  if (stored.rank == 0) return stored;
  return state.trumpCoded[holder] ? fromTrumpOrder(stored) : stored;
}

// Bit n - 1 for every card number n (below) in the holder's slots 1..10
// (the skat's 1..2), read in natural coding whatever coding the holder is in.
std::uint32_t naturalCardBits(const GameState& state, int holder);
// The seat's naturalCardBits, with withSkat joined by the skat's.
inline std::uint32_t naturalCardBits(const GameState& state, int seat, bool withSkat) {
  return naturalCardBits(state, seat) | (withSkat ? naturalCardBits(state, kSkatHolder) : 0u);
}
// The bit of one natural card in naturalCardBits.
constexpr std::uint32_t naturalCardBit(int rank, int suit) { return 1u << (rank + 8 * suit - 15); }

// Card number 1..32 (diamonds 1..8, hearts 9..16, spades 17..24, clubs
// 25..32, each from 7 up to ace) of a card in natural coding.
int naturalCardNumber(int rank, int suit);
// Card number of a stored card in the coding in force.
int cardNumber(const GameState& state, int rank, int suit);
int cardNumberAt(const GameState& state, int holder, int slot);
// The natural card of a card number 1..32.
CardCode cardOfNumber(int number);

// The highest code of a suit: 17 for the trump suit (suit 5 in Grand), 13 for
// the other suits of a suit game or Grand, 14 for every suit in Null.
inline int topCode(const GameState& state, int suit) {
  if (state.isNullGame()) return kAce;
  // The declared trump suit counts only once a game is in force: while the
  // bidding codes a hand on trial, trumpSuit may still name another suit.
  if (suit == kGrandTrumps || (state.trumpGameInForce() && suit == state.trumpSuit)) return kCodedClubJack;
  return kCodedAce;
}

}  // namespace skat
