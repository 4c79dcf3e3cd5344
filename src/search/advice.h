// The Expert's advice to one seat at one of its decisions, worked out only
// from what that seat may know: the search runs on a copy of the game state
// in which the cards the seat has not seen (the other hands, the skat until
// the seat picked it up) are replaced by a fixed arrangement of the same
// cards, so that no choice can follow from where they really lie. The
// advice never writes the game state.
#pragma once

#include <array>

#include "rules/game_state.h"
#include "search/search_settings.h"

namespace skat {

// The decisions a seat makes in a hand.
enum class Decision { Bid, TakeSkat, Discard, Declare, PlayCard };

struct Advice {
  Decision decision = Decision::PlayCard;
  // Bid: the highest bid worth saying (offering or answering yes), 0 to pass.
  int bidLimit = 0;
  // TakeSkat: play Hand rather than take up the skat.
  bool hand = false;
  // Bid and TakeSkat: the game the advice has in mind; Declare: the game to
  // declare (1..4 suit, 5 Grand, 6..9 the Null games; see cards.h).
  int gameType = 0;
  // PlayCard: cards[0]; Discard: the cards still to lay away (one or two).
  // Natural card numbers 1..32, 0 for none.
  std::array<int, 2> cards{};
  // The reason: on how many of the deals tried the advised choice won the
  // game for the seat's side (tried 0: the choice was forced, nothing weighed).
  int won = 0;
  int tried = 0;
  // PlayCard in a Ramsch: the card the computer players' Ramsch rules play
  // (the search weighs games with a declarer, which a Ramsch has not).
  bool ramsch = false;
};

// A copy of the state holding only what the seat knows at the decision.
GameState knowableCopy(const GameState& state, int seat, Decision decision);

// The Expert's choice for the seat at this moment, from the seat's view.
Advice expertChoice(const GameState& state, int seat, Decision decision, const SearchSettings& settings);

// trumpSuit and gameFlags (kind, Hand, Ouvert) of a game type, as the
// declaration writes them.
int trumpSuitOfGame(int gameType);
int gameFlagsOfGame(int gameType, bool hand);

}  // namespace skat
