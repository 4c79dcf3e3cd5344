// The card masks of the hand kept up to date while the tricks are played, so
// that the computer players' many questions about the cards still out need
// not gather them from the tables again and again.
//
// Contract: the mirror is valid only between startCardMirror (the trick play
// calls it once the hands are final) and dropCardMirror. While it is valid,
// every change to the hand or trick tables goes through mirrorPlayedCard or
// is followed by dropCardMirror; whatever else writes the tables (a loaded
// hand, a recalled skat, an aborted hand, a test) drops it first. A copied
// state starts without a mirror. Debug builds check the mirror against the
// tables wherever it is read.
#pragma once

#include "rules/card_masks.h"

namespace skat {

class CardMirror {
 public:
  CardMirror() = default;
  CardMirror(const CardMirror&) {}
  CardMirror& operator=(const CardMirror&) {
    valid_ = false;
    return *this;
  }
  ~CardMirror() = default;

  bool valid() const { return valid_; }
  const PlayedCards& cards() const { return cards_; }

  // Takes the snapshot of every holder and keeps it from now on.
  void start(const PlayedCards& everything) {
    cards_ = everything;
    valid_ = true;
    movedSuits_ = kAllSuits;
  }
  void drop() { valid_ = false; }

  // A card of `rank` and `suit` went from the seat's hand into the trick.
  void cardPlayed(int seat, int rank, int suit) {
    if (!valid_) return;
    if (seat < 1 || seat > kSeats || suit < 1 || suit > kSuitsWithGrand || rank < 1 || rank > 31) {
      valid_ = false;
      return;
    }
    const std::uint32_t bit = 1u << rank;
    cards_.codes[static_cast<std::size_t>(suit)] |= bit;
    cards_.held[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)] &= ~bit;
    movedSuits_ |= 1u << suit;
  }

  // The suits (bits 1..5) a card of which was played since the last call,
  // or since the mirror started (then every suit); the card memory marks
  // what follows from them after each trick.
  unsigned takeMovedSuits() {
    const unsigned moved = movedSuits_;
    movedSuits_ = 0;
    return moved;
  }

 private:
  static constexpr unsigned kAllSuits = ((1u << (kSuitsWithGrand + 1)) - 1u) & ~1u;

  PlayedCards cards_{};
  bool valid_ = false;
  unsigned movedSuits_ = kAllSuits;
};

}  // namespace skat
