// The review of a seat's play after a hand: each of its cards weighed with
// every card open (the open-handed solver's value of the game before and
// after it, the cards that cost points or the game, and the card that would
// have kept them), the Expert's choice from what the seat could know at that
// moment, and the Expert's bid and game for the seat's cards beside the
// open-handed value of the game declared.
//
// The review reads a copy of the hand (PlayedHand), so that it can think on
// a thread of its own while the windows go on.
#pragma once

#include <array>
#include <vector>

#include "rules/game_state.h"
#include "search/open_solver.h"
#include "search/search_settings.h"

namespace skat {

// A card as it was played: the seat and its natural card number 1..32.
struct PlayedCard {
  int seat = 0;
  int card = 0;
};

// One finished hand, as the review needs it. Card sets are natural masks
// (bit n - 1 for card number n).
struct PlayedHand {
  int middlehandSeat = 0;
  int sitOutSeat = 0;
  int declarerSeat = 0;  // 0: thrown in
  int trumpSuit = 0;     // 1..4 suit game, 5 Grand, 0 Null
  int gameFlags = 0;
  int bidValue = 0;
  int ruleBits = 0;
  std::array<CardMask, kSeats + 1> dealt{};       // [seat]: the ten cards as dealt
  CardMask dealtSkat = 0;                         // the skat as dealt
  std::array<CardMask, kSeats + 1> startHands{};  // [seat]: at the first card (the declarer's after laying away)
  std::vector<PlayedCard> cards;                  // every card, in the order played
  std::array<int, kSeats + 1> highestBid{};       // [seat]: the highest value bid or accepted; 0 none

  bool isNull() const { return isNullKind(gameFlags); }
};

// The hand as the state holds it at its end (or while it is played).
PlayedHand playedHandOf(const GameState& state);

// What the seat knows at `step` (the index of the next card in
// PlayedHand::cards) as a game state of its own: the hand rebuilt as it was
// at that card and then cut down to the seat's view by knowableCopy
// (advice.h), the same view the Hint searches: its own cards, the cards
// played, the skat when it laid it away itself, an open declarer's hand, and
// stand-ins for the cards it has not seen, so nothing of them reaches a
// player that reads the state.
GameState seatViewAt(const PlayedHand& hand, int seat, int step);

// The Expert's card (natural card number) for the seat at `step`, chosen
// from the seat's view alone.
int expertChoiceFromView(const PlayedHand& hand, int seat, int step, OpenSolver& solver,
                         const SearchSettings& settings);

// One card of the seat weighed. Values are the declarer's card points at the
// end of the game with best play by both sides (the points taken so far and
// the skat included); in Null 1 when the declarer takes no trick, else 0.
struct CardReview {
  int step = 0;   // index in PlayedHand::cards
  int trick = 0;  // 1..10
  int card = 0;
  int valueBefore = 0;
  int valueAfter = 0;
  int bestCard = 0;  // a card that keeps valueBefore (the card itself when it does)
  int cost = 0;      // card points the seat's side gave away by it (0 in Null)
  bool costsGame = false;
  int expertCard = 0;
  bool agrees = false;  // the Expert played it or a card that works the same
  bool costly() const { return cost > 0 || costsGame; }
};

struct BiddingReview {
  int seatBid = 0;  // the highest value the seat bid or accepted
  int expertLimit = 0;
  int expertGame = 0;  // game type 1..9 the Expert planned; 0 it would pass
  bool expertHand = false;
  // When the seat declared: the Expert's game with the same bid and its
  // open-handed value.
  bool declared = false;
  int expertDeclaredGame = 0;
  bool expertDeclaredHand = false;
  CardMask expertDiscard = 0;
  int expertDeclaredValue = 0;
  bool expertDeclaredWins = false;
};

struct PlayReview {
  int seat = 0;
  bool seatInHand = false;  // a game was played and the seat did not sit out
  bool seatDeclarer = false;
  bool isNull = false;
  int needed = 0;      // the declarer's points that win (61, 90 or 120); 1 in Null
  int startValue = 0;  // the game from the first card, with best play
  bool startWins = false;
  int endValue = 0;  // as it was played (the last card's value)
  bool endWins = false;
  std::vector<CardReview> cards;
  BiddingReview bidding;

  int costlyCards() const;
  int pointsLost() const;
  int agreements() const;
  bool gameLost() const;  // a card of the seat cost its side the game
};

// The whole review of the seat's play; empty cards when the seat played none.
PlayReview reviewPlay(const PlayedHand& hand, int seat, const SearchSettings& settings = {});

}  // namespace skat
