// The game as the search sees it: every card is one bit of a 32-bit mask,
// laid out for the game in force so that the cards of one following suit
// sit side by side from the lowest to the highest, and the trumps (the jacks
// and, in a suit game, the trump suit) take the top bits. A trick then goes to
// the highest bit among the cards of the led suit and the trumps.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "rules/tables.h"

namespace skat {

using CardMask = std::uint32_t;

inline constexpr int kSearchCards = 32;
inline constexpr int kTrumpGroup = 4;  // following suit group of the trumps
inline constexpr int kWinningPoints = 61;
inline constexpr int kSchneiderPoints = 90;    // the declarer makes the defenders Schneider
inline constexpr int kSchneideredPoints = 30;  // the declarer is Schneider at this or fewer
inline constexpr int kTotalPoints = 120;

enum class SearchKind { Suit, Grand, Null };

class SearchGame {
 public:
  // trumpSuit 1..4 for a suit game; Grand and Null ignore it.
  SearchGame(SearchKind kind, int trumpSuit);

  SearchKind kind() const { return kind_; }
  int trumpSuit() const { return trumpSuit_; }
  bool isNull() const { return kind_ == SearchKind::Null; }

  // Natural card number 1..32 (diamonds 7 = 1 .. clubs ace = 32) to bit and back.
  int bitOf(int cardNumber) const { return at(bitOfCard_, cardNumber); }
  int cardOf(int bit) const { return at(cardOfBit_, bit); }
  CardMask maskOf(int cardNumber) const { return CardMask{1} << bitOf(cardNumber); }

  int points(int bit) const { return at(points_, bit); }
  int pointsOf(CardMask cards) const {
    return bytePoints_[0][cards & 0xFFu] + bytePoints_[1][cards >> 8 & 0xFFu] + bytePoints_[2][cards >> 16 & 0xFFu] +
           bytePoints_[3][cards >> 24];
  }
  // The points of the `count` cheapest cards of `cards`.
  int cheapestPoints(CardMask cards, int count) const {
    int total = 0;
    count -= std::popcount(cards & ~(rankMask_[0] | rankMask_[1] | rankMask_[2] | rankMask_[3] | rankMask_[4]));
    for (int r = 4; r >= 0 && count > 0; --r) {
      const int n = std::min(count, std::popcount(cards & at(rankMask_, r)));
      total += n * at(kRankPoints, r);
      count -= n;
    }
    return total;
  }
  int group(int bit) const { return at(group_, bit); }
  // The bits of a following-suit group 0..3 (plain suits) or 4 (trumps).
  CardMask groupMask(int g) const { return at(groupMask_, g); }
  // The cards a hand may play on a trick led with `leadBit` (-1: it leads).
  CardMask legal(CardMask hand, int leadBit) const {
    if (leadBit < 0) return hand;
    const CardMask follow = hand & at(groupMask_, group(leadBit));
    return follow != 0 ? follow : hand;
  }
  // The bit of the card that wins a trick of the given cards led by leadBit.
  int winningBit(int leadBit, CardMask trick) const {
    const CardMask counting = trick & (at(groupMask_, group(leadBit)) | groupMask_[kTrumpGroup]);
    return 31 - std::countl_zero(counting);
  }
  // The place (0 the card led, 1 or 2) of the card that takes the trick of
  // the cards a (led), b and c.
  int winningPlace(int a, int b, int c) const {
    const int winBit = winningBit(a, CardMask{1} << a | CardMask{1} << b | CardMask{1} << c);
    return winBit == a ? 0 : (winBit == b ? 1 : 2);
  }

 private:
  SearchKind kind_;
  int trumpSuit_;
  std::array<int, kSearchCards + 1> bitOfCard_{};
  std::array<int, kSearchCards> cardOfBit_{};
  std::array<int, kSearchCards> points_{};
  std::array<int, kSearchCards> group_{};
  std::array<CardMask, 5> groupMask_{};
  std::array<CardMask, 5> rankMask_{};  // aces, tens, kings, queens, jacks
  // The points of each byte's cards, by byte of the mask.
  std::array<std::array<std::uint8_t, 256>, 4> bytePoints_{};
  static constexpr std::array<int, 5> kRankPoints{11, 10, 4, 3, 2};
};

// The card number 1..32 of natural rank 7..14 and suit 1..4.
constexpr int cardNumberOf(int rank, int suit) { return (suit - 1) * 8 + (rank - 6); }
constexpr int rankOfCardNumber(int card) { return (card - 1) % 8 + 7; }
constexpr int suitOfCardNumber(int card) { return (card - 1) / 8 + 1; }
// Card points of a natural rank.
int cardPoints(int rank);

}  // namespace skat
