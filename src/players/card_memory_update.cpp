#include "players/card_memory_update.h"

#include "players/null_inferences.h"
#include "rules/card_count.h"
#include "rules/higher_cards.h"
#include "rules/trick_rules.h"

namespace skat {

namespace {

bool playing(const GameState& state, int seat) { return seat >= 1 && seat <= kSeats && seat != state.sitOutSeat; }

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

// In an Ouvert game every observer sees the declarer's empty suits, and a
// defender who can count no unseen card of a suit knows that its partner
// holds none.
void markOpenHandVoids(GameState& state, Spared spared) {
  const int declarer = state.declarerSeat;
  if ((state.gameFlags & kFlagOuvert) == 0 || !playing(state, declarer)) return;
  for (int suit = 1; suit <= lastSuitOfGame(state); ++suit) {
    if (countSuit(state, declarer, suit) == 0) markVoidForAll(state, suit, declarer, true, spared);
    for (int observer = 1; observer <= kSeats; ++observer) {
      if (observer == declarer || !playing(state, observer)) continue;
      const int partner = seatNeighbours(state, observer, declarer).partner;
      if (partner == 0 || spared.covers(partner, suit)) continue;
      if (higherCardsOutOpen(state, observer, kAllCardsOfSuit, suit) == 0)
        markVoid(state, suit, partner, observer, false, true);
    }
  }
}

// An observer who can count no card of the suit outside its own hand knows
// that every other seat is void in it.
void markRunOutSuit(GameState& state, const PlayedCards& played, int suit, Spared spared) {
  const int unplayed = unplayedOfSuit(state, played, suit);
  for (int observer = 1; observer <= kSeats; ++observer) {
    if (!playing(state, observer) || cardsOfSuitOut(state, played, observer, suit, unplayed) != 0) continue;
    for (int seat = 1; seat <= kSeats; ++seat)
      if (seat != observer && playing(state, seat) && !spared.covers(seat, suit))
        markVoid(state, suit, seat, observer, true, false);
  }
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
  markRunOutSuit(state, PlayedCards::of(state), suit, spared);
}

void noteTrickComplete(GameState& state, int trick, int winner) {
  if (trick < 1 || trick > kTricks) return;
  const int leader = state.trickLeader[trick];
  if (playing(state, winner) && playing(state, leader) && state.playedRank[trick][winner] != 0) {
    const int led = state.playedSuit[trick][leader];
    if (state.playedSuit[trick][winner] != led) markVoidForAll(state, led, winner, false, Spared{});
  }
  markOpenHandVoids(state, Spared{});
  const PlayedCards played = PlayedCards::of(state);
  for (int suit = 1; suit <= lastSuitOfGame(state); ++suit) markRunOutSuit(state, played, suit, Spared{});
  inferNoTrumps(state, trick);
  if (state.isNullGame()) noteNullTrick(state, trick);
}

}  // namespace skat
