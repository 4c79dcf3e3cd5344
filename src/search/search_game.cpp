/*
 * Gives the cards a bit order suited to one game, in which a higher bit within a group is a higher
 * card, and builds the lookup tables between natural card numbers, bits, groups, ranks and points.
 * The constructor does all of it once by placing the cards from bit 0 upwards, so the order of its
 * loops is the ranking itself.
 */
#include "search/search_game.h"

#include "rules/cards.h"

namespace skat {

namespace {

// Plain-suit order of suit games and Grand, lowest first; Null's order.
constexpr std::array<int, 7> kTrumpGameOrder{kSeven, kEight, kNine, kQueen, kKing, kTen, kAce};
constexpr std::array<int, 8> kNullOrder{kSeven, kEight, kNine, kTen, kJack, kQueen, kKing, kAce};

}  // namespace

int cardPoints(int rank) {
  switch (rank) {
    case kAce: return 11;
    case kTen: return 10;
    case kKing: return 4;
    case kQueen: return 3;
    case kJack: return 2;
    default: return 0;
  }
}

SearchGame::SearchGame(SearchKind kind, int trumpSuit)
    : kind_(kind), trumpSuit_(kind == SearchKind::Suit ? trumpSuit : 0) {
  // In a suit game the three plain suits take bits 0 to 20, the trump suit 21 to 27 and the jacks
  // 28 to 31. Grand fills 0 to 27 with four plain suits, and its trump group is the jacks alone.
  int bit = 0;
  auto place = [&](int rank, int suit, int g) {
    const int card = cardNumberOf(rank, suit);
    at(bitOfCard_, card) = bit;
    at(cardOfBit_, bit) = card;
    at(points_, bit) = cardPoints(rank);
    at(group_, bit) = g;
    at(groupMask_, g) |= CardMask{1} << bit;
    const int rankIndex = rank == kAce     ? 0
                          : rank == kTen   ? 1
                          : rank == kKing  ? 2
                          : rank == kQueen ? 3
                          : rank == kJack  ? 4
                                           : -1;
    if (rankIndex >= 0) at(rankMask_, rankIndex) |= CardMask{1} << bit;
    ++bit;
  };
  if (kind == SearchKind::Null) {
    for (int suit = kDiamonds; suit <= kClubs; ++suit)
      for (int rank : kNullOrder) place(rank, suit, suit - 1);
  } else {
    int g = 0;
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
      if (suit == trumpSuit_) continue;
      for (int rank : kTrumpGameOrder) place(rank, suit, g);
      ++g;
    }
    if (trumpSuit_ != 0)
      for (int rank : kTrumpGameOrder) place(rank, trumpSuit_, kTrumpGroup);
    // Placed last so that jacks rank above all other trumps, with clubs highest.
    for (int suit = kDiamonds; suit <= kClubs; ++suit) place(kJack, suit, kTrumpGroup);
  }
  // Tabulates the points of all 256 subsets of each mask byte. Eight cards of at most 11 points
  // make 88 at most, which fits a byte.
  for (std::size_t byte = 0; byte < 4; ++byte)
    for (unsigned cards = 0; cards < 256; ++cards) {
      int total = 0;
      for (int i = 0; i < 8; ++i)
        if ((cards >> i & 1u) != 0) total += points_[byte * 8 + static_cast<std::size_t>(i)];
      bytePoints_[byte][cards] = static_cast<std::uint8_t>(total);
    }
}

}  // namespace skat
