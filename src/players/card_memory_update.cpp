#include "players/card_memory_update.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "players/null_inferences.h"
#include "rules/card_count.h"
#include "rules/higher_cards.h"
#include "rules/trick_rules.h"

namespace skat {

namespace {

bool playing(const GameState& state, int seat) { return seat >= 1 && seat <= kSeats && seat != state.sitOutSeat; }

// The playing seats as bits 1..4.
unsigned playingSeats(const GameState& state) {
  unsigned seats = 0;
  for (int seat = 1; seat <= kSeats; ++seat)
    if (playing(state, seat)) seats |= 1u << seat;
  return seats;
}

int lastSuitOfGame(const GameState& state) { return state.trumpSuit == kGrandTrumps ? kGrandTrumps : 4; }

// The seat and the suit that must not be marked void now.
struct Spared {
  int seat = 0;
  int suit = 0;
  bool covers(int s, int suit2) const { return s == seat && suit2 == suit; }
};

void markVoid(GameState& state, int suit, int seat, int observer, bool known, bool inferred) {
  if (known) state.knownVoid[suit][seat][observer] = 1;
  state.assumedVoid[suit][seat][observer] = 1;
  if (inferred) state.inferredVoid[suit][seat][observer] = 1;
}

void markVoidForAll(GameState& state, int suit, int seat, bool inferred, Spared spared) {
  if (spared.covers(seat, suit)) return;
  for (int observer = 1; observer <= kSeats; ++observer) markVoid(state, suit, seat, observer, true, inferred);
}

// higherCardsOutOpen(kAllCardsOfSuit): the cards of the suit the observer
// counts out, less the declarer's open ones, which the card mirror holds
// while the tricks are played.
int openCardsOut(const GameState& state, int observer, int suit) {
  if (!state.cardMirror.valid()) return higherCardsOutOpen(state, observer, kAllCardsOfSuit, suit);
  const PlayedCards& played = state.cardMirror.cards();
  assert(played.agreesWith(state));
  int count = HigherCardsOut(state, played, observer, suit).above(kAllCardsOfSuit);
  assert(count == higherCardsOut(state, observer, kAllCardsOfSuit, suit));
  const auto open = played.hand(state.declarerSeat)[static_cast<std::size_t>(suit)];
  if (count > 0) count = std::max(0, count - countBits(open));
  assert(count == higherCardsOutOpen(state, observer, kAllCardsOfSuit, suit));
  return count;
}

// In an Ouvert game every observer sees the declarer's empty suits, and a
// defender who can count no unseen card of a suit knows that its partner
// holds none.
void markOpenHandVoids(GameState& state, Spared spared) {
  const int declarer = state.declarerSeat;
  if ((state.gameFlags & kFlagOuvert) == 0 || !playing(state, declarer)) return;
  // [observer 1..4]: the observer's partner, 0 for the declarer and the seat
  // that sits out.
  std::array<int, kSeats + 1> partners{};
  for (int observer = 1; observer <= kSeats; ++observer)
    if (observer != declarer && playing(state, observer))
      partners[static_cast<std::size_t>(observer)] = seatNeighbours(state, observer, declarer).partner;
  const bool mirrored = state.cardMirror.valid();
  for (int suit = 1; suit <= lastSuitOfGame(state); ++suit) {
    // The declarer's open cards: the card mirror's while the tricks are played.
    const bool declarerVoid = mirrored ? state.cardMirror.cards().hand(declarer)[static_cast<std::size_t>(suit)] == 0
                                       : countSuit(state, declarer, suit) == 0;
    assert(declarerVoid == (countSuit(state, declarer, suit) == 0));
    if (declarerVoid) markVoidForAll(state, suit, declarer, true, spared);
    for (int observer = 1; observer <= kSeats; ++observer) {
      const int partner = partners[static_cast<std::size_t>(observer)];
      if (partner == 0 || spared.covers(partner, suit)) continue;
      if (openCardsOut(state, observer, suit) == 0) markVoid(state, suit, partner, observer, false, true);
    }
  }
}

// An observer who can count no card of the suit outside its own hand knows
// that every other seat is void in it. (An observer who still counts cards
// out while every other seat is known void would mark only what is marked
// already: whatever marks a seat known void marks it assumed void too, and
// both are cleared together. Marking for one observer changes nothing that
// another counts.)
void markRunOutSuit(GameState& state, const PlayedCards& played, int suit, unsigned seats, Spared spared) {
  const auto s = static_cast<std::size_t>(suit);
  const int unplayed = unplayedOfSuit(state, played, suit);
  const int declarer = state.declarerSeat;
  const int inSkat = playing(state, declarer) && seesSkat(state, declarer) ? countBits(played.hand(kSkatHolder)[s]) : 0;
  const unsigned marked = spared.suit == suit ? seats & ~(1u << spared.seat) : seats;
  for (unsigned observers = seats; observers != 0; observers &= observers - 1) {
    const int observer = lowestBit(observers);
    const int out = unplayed - countBits(played.hand(observer)[s]) - (observer == declarer ? inSkat : 0);
    assert((out <= 0) == (cardsOfSuitOut(state, played, observer, suit, unplayed) == 0) ||
           othersKnownVoid(state, observer, suit));
    if (out > 0) continue;
    for (unsigned others = marked & ~(1u << observer); others != 0; others &= others - 1) {
      const int seat = lowestBit(others);
      state.knownVoid[suit][seat][observer] = 1;
      state.assumedVoid[suit][seat][observer] = 1;
    }
  }
}

// Every mark markRunOutSuit would make is made already (for the debug
// checks).
[[maybe_unused]] bool runOutMarked(const GameState& state, const PlayedCards& played, int suit, unsigned seats) {
  const int unplayed = unplayedOfSuit(state, played, suit);
  for (unsigned observers = seats; observers != 0; observers &= observers - 1) {
    const int observer = lowestBit(observers);
    if (cardsOfSuitOut(state, played, observer, suit, unplayed) != 0) continue;
    for (unsigned others = seats & ~(1u << observer); others != 0; others &= others - 1) {
      const int seat = lowestBit(others);
      if (state.knownVoid[suit][seat][observer] == 0 || state.assumedVoid[suit][seat][observer] == 0) return false;
    }
  }
  return true;
}

// A seat that played last, neither followed nor ruffed, while an opponent
// held a trick worth ten or more points, is taken to have no trumps left.
void inferNoTrumps(GameState& state, int trick) {
  const int trump = state.trumpSuit;
  const int leader = state.trickLeader[trick];
  if (!state.trumpGameInForce() || !playing(state, leader)) return;
  const int second = nextPlayingSeat(state, leader);
  const int last = nextPlayingSeat(state, second);
  const int led = state.playedSuit[trick][leader];
  const int lastSuit = state.playedSuit[trick][last];
  if (state.playedRank[trick][last] == 0 || lastSuit == led || lastSuit == trump) return;

  // The best card before the last one, and who held it.
  int bestSeat = leader;
  if (state.playedRank[trick][second] != 0 &&
      beatsBestCard(state.playedRank[trick][second], state.playedSuit[trick][second], state.playedRank[trick][leader],
                    led, trump))
    bestSeat = second;
  const bool opponentHeld = (last == state.declarerSeat) != (bestSeat == state.declarerSeat);
  const int points = cardPoints(state, state.playedRank[trick][leader], true) +
                     cardPoints(state, state.playedRank[trick][second], true);
  if (!opponentHeld || points < 10) return;
  for (int observer = 1; observer <= kSeats; ++observer)
    if (observer != last) markVoid(state, trump, last, observer, false, true);
}

}  // namespace

void noteCardPlayed(GameState& state, int seat, int trick) {
  if (!playing(state, seat) || trick < 1 || trick > kTricks) return;
  const int rank = state.playedRank[trick][seat];
  const int suit = state.playedSuit[trick][seat];
  if (rank == 0 || suit < 1 || suit > kSuitsWithGrand) return;

  for (int observer = 1; observer <= kSeats; ++observer) {
    state.knownVoid[suit][seat][observer] = 0;
    state.assumedVoid[suit][seat][observer] = 0;
    state.inferredVoid[suit][seat][observer] = 0;
  }

  const Spared spared{seat, suit};
  const int leader = state.trickLeader[trick];
  if (leader != seat && playing(state, leader) && state.playedRank[trick][leader] != 0) {
    const int led = state.playedSuit[trick][leader];
    if (led != suit) markVoidForAll(state, led, seat, false, spared);
  }
  markOpenHandVoids(state, spared);
  const unsigned seats = playingSeats(state);
  withCurrentCards(
      state, [&](const PlayedCards& played) { markRunOutSuit(state, played, suit, seats, spared); }, 1, 2, 3, 4,
      kSkatHolder);
}

void noteTrickComplete(GameState& state, int trick, int winner) {
  if (trick < 1 || trick > kTricks) return;
  const int leader = state.trickLeader[trick];
  if (playing(state, winner) && playing(state, leader) && state.playedRank[trick][winner] != 0) {
    const int led = state.playedSuit[trick][leader];
    if (state.playedSuit[trick][winner] != led) markVoidForAll(state, led, winner, false, Spared{});
  }
  markOpenHandVoids(state, Spared{});
  const unsigned seats = playingSeats(state);
  // While the mirror follows the play, a suit no card of which was played
  // since the last trick stands as that trick left it: its cards and hands
  // are the same, and only a card of the suit clears its marks.
  const unsigned moved = state.cardMirror.valid() ? state.cardMirror.takeMovedSuits() : ~0u;
  withCurrentCards(
      state,
      [&](const PlayedCards& played) {
        for (int suit = 1; suit <= lastSuitOfGame(state); ++suit) {
          if ((moved & (1u << suit)) != 0)
            markRunOutSuit(state, played, suit, seats, Spared{});
          else
            assert(runOutMarked(state, played, suit, seats));
        }
      },
      1, 2, 3, 4, kSkatHolder);
  inferNoTrumps(state, trick);
  if (state.isNullGame()) noteNullTrick(state, trick);
}

}  // namespace skat
