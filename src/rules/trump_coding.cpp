/*
 * Converts cards between natural coding and trump order, and between codes and card numbers 1..32.
 * The two codings overlap in ranks 10 to 14, so a stored rank alone does not tell which one it is
 * in: for a whole hand the holder's trumpCoded flag decides, for a single card the game in force.
 * encodeTrumps and decodeTrumps rewrite a hand in place and switch that flag, while the mask and
 * number functions undo the coding as they read.
 */
#include "rules/trump_coding.h"

#include <array>

namespace skat {

CardCode toTrumpOrder(CardCode natural, int trumpSuit) {
  switch (natural.rank) {
    // The printed suit moves into the rank (jack of clubs: 13 + 4 = 17), so decoding needs no
    // trump suit. In Grand the jacks take suit 5, which no printed card has.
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
  // Coding a hand twice would corrupt it: a queen coded as 10 would be read as a natural ten and
  // become 12.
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

namespace {

// [stored rank 0..31][stored suit 0..7]: the natural card's bit in
// naturalCardBits, read as natural or as trump-order coding; 0 for an empty
// place or a code that is no card.
using CardBitTable = std::array<std::array<std::uint32_t, 8>, 32>;

constexpr CardBitTable cardBitTable(bool coded) {
  CardBitTable table{};
  for (int rank = 1; rank < 32; ++rank) {
    for (int suit = 0; suit < 8; ++suit) {
      const CardCode natural = coded ? fromTrumpOrder({rank, suit}) : CardCode{rank, suit};
      // Keeps the shift in naturalCardBit between 0 (seven of diamonds) and 31 (ace of clubs).
      if (natural.rank >= kSeven && natural.rank <= kAce && natural.suit >= kDiamonds && natural.suit <= kClubs)
        table[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)] =
            naturalCardBit(natural.rank, natural.suit);
    }
  }
  return table;
}

constexpr CardBitTable kNaturalBits = cardBitTable(false);
constexpr CardBitTable kCodedBits = cardBitTable(true);

}  // namespace

std::uint32_t naturalCardBits(const GameState& state, int holder) {
  if (!validHolder(holder)) return 0;
  const CardBitTable& table = state.trumpCoded[holder] ? kCodedBits : kNaturalBits;
  std::uint32_t bits = 0;
  for (int slot = 1; slot <= lastSlot(holder); ++slot) {
    // A negative value becomes a large unsigned one, so one comparison per index keeps the lookup
    // inside the table.
    const auto rank = static_cast<unsigned>(state.handRank[slot][holder]);
    const auto suit = static_cast<unsigned>(state.handSuit[slot][holder]);
    if (rank < 32 && suit < 8) bits |= table[rank][suit];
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

// Undoes naturalCardNumber: 29 gives rank 28 % 8 + 7 = 11 and suit 28 / 8 + 1 = 4, the jack of
// clubs. A number outside 1..32 gives the empty card.
CardCode cardOfNumber(int number) {
  if (number < 1 || number > kCardsInDeck) return {};
  return {(number - 1) % 8 + 7, (number - 1) / 8 + 1};
}

}  // namespace skat
