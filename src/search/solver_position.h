// The position the open-handed solver searches, as it plays the cards of the
// search on it and takes them back, with what every part of the search reads
// at each node: the game, the declarer and the runs of equal cards.
//
// Runs of equal cards are cards next to each other in one following suit and
// worth the same points (in Null every card of a suit: there only the order
// counts). Which cards of a run are still in play does not matter, only how
// many and who holds them; so the position keeps the cards of each run that
// are in play (in hand or on the table) at the bottom of the run, in their
// order. Positions that differ only in which cards of a run were played then
// look the same to the search and share their entry in the table.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "rules/tables.h"
#include "search/open_position.h"
#include "search/search_game.h"

namespace skat::solver {

// The highest card of a mask that holds one.
inline int highestBit(CardMask mask) { return 31 - std::countl_zero(mask); }

// A trick the search closed: who takes it, its cards, and the position as it
// was before its cards left play, to open it again.
struct ClosedTrick {
  int winner;
  CardMask cards;
  std::array<CardMask, 3> hands;
  int leader;
  int first;
  int second;
};

struct Position {
  // The game in force and its runs of equal cards.
  SearchGame game{SearchKind::Suit, 4};
  int declarer = -1;
  bool null = false;
  // runOf[bit]: the bits of the run holding the card, 0 for a card of no run.
  std::array<CardMask, kSearchCards> runOf{};
  CardMask inRuns = 0;        // the cards of all runs
  CardMask runUpper = 0;      // the cards of all runs but their lowest
  CardMask groupBottoms = 0;  // the lowest card of each following suit

  // The cards in play: the hands by player and the trick in progress, led
  // by `leader`. The search counts the cards of the trick on the table
  // itself (alphaBeta's Count); `count` is their number when it starts.
  std::array<CardMask, 3> hands{};
  int leader = 0;
  int count = 0;
  std::array<int, 3> trick{};

  // Sets the game and declarer and works out the runs of the game.
  void setGame(const SearchGame& searchGame, int declarerPlayer);
  // Takes `position` as the position to search, its runs packed.
  void load(const OpenPosition& position);

  // The seat `n` places after seat 0 (n up to 4), without a division.
  static int seatAfter(int n) { return at(kSeatAfter, n); }
  // The seat playing the trick's card `place` (0: the leader).
  int seatAt(int place) const { return seatAfter(leader + place); }

  // Plays `bit` of `player` as the trick's card `place` (0: the lead), and
  // takes it back into the hand.
  void play(int player, int bit, int place) {
    at(hands, player) &= ~(CardMask{1} << bit);
    at(trick, place) = bit;
  }
  void takeBack(int player, int bit) { at(hands, player) |= CardMask{1} << bit; }
  // After the trick's third card: the trick's cards leave play and its
  // winner leads the next trick. reopenTrick undoes it (the third card
  // stays played).
  ClosedTrick closeTrick() {
    const CardMask cards = CardMask{1} << trick[0] | CardMask{1} << trick[1] | CardMask{1} << trick[2];
    const ClosedTrick closed{
        seatAt(game.winningPlace(trick[0], trick[1], trick[2])), cards, hands, leader, trick[0], trick[1]};
    // Highest first, so that the places of the others stay as they are.
    for (CardMask gone = cards & inRuns; gone != 0;) {
      const int card = highestBit(gone);
      dropFromRun(card);
      gone &= ~(CardMask{1} << card);
    }
    leader = closed.winner;
    return closed;
  }
  void reopenTrick(const ClosedTrick& closed) {
    hands = closed.hands;
    leader = closed.leader;
    trick[0] = closed.first;
    trick[1] = closed.second;
  }

  // The cards of `cards` but those right above an equal card of the same
  // holder (one of each such pair is enough).
  CardMask distinctCards(CardMask cards) const { return cards & ~(cards << 1 & runUpper); }

  // The table's key of the position at the start of a trick: two bits a
  // card, 0 when played, else the holder 1..3. The runs are packed, so
  // positions that differ only in which cards of a run were played share it.
  std::uint64_t key() const { return spreadBits(hands[0] | hands[2]) | spreadBits(hands[1] | hands[2]) << 1; }

  // The card at `bit` has left play: the cards of its run above it move down
  // one place, keeping their holders.
  void dropFromRun(int bit) {
    const CardMask run = at(runOf, bit);
    const CardMask above = run & ~((CardMask{2} << bit) - 1);
    for (CardMask& hand : hands) {
      const CardMask moving = hand & above;
      hand = (hand ^ moving) | moving >> 1;
    }
  }

 private:
  static constexpr std::array<int, 5> kSeatAfter{0, 1, 2, 0, 1};

  // The bits of `mask` moved to the even bits of a 64-bit word (bit i to 2i).
  static std::uint64_t spreadBits(CardMask mask) {
    std::uint64_t x = mask;
    x = (x | x << 16) & 0x0000FFFF0000FFFFull;
    x = (x | x << 8) & 0x00FF00FF00FF00FFull;
    x = (x | x << 4) & 0x0F0F0F0F0F0F0F0Full;
    x = (x | x << 2) & 0x3333333333333333ull;
    x = (x | x << 1) & 0x5555555555555555ull;
    return x;
  }

  // Moves the cards in play (the hands' and `onTable`, the trick's) of every
  // run to the bottom of the run, keeping their order and holders.
  void packRuns(CardMask onTable);
};

}  // namespace skat::solver
