// The game a computer declarer announces: the planned Hand game, or the game
// it finds after taking up the skat.
#pragma once

#include "players/announcer.h"
#include "rules/game_state.h"

namespace skat {

// After taking up the skat (the hand and the skat in natural coding): Null
// and Null Ouvert plans are announced as planned; otherwise the twelve cards
// are evaluated again and the best game that reaches the bid is announced (a
// Null Hand or Null Ouvert Hand found now is announced without Hand, as Null
// or Null Ouvert, when that still reaches the bid, else the planned suit game
// stays). A suit game or Grand whose value falls short of the bid announces
// Schneider when two levels more reach it, or else Schwarz when the declarer
// holds the club jack. Sets trumpSuit, gameFlags and planAnnounce and shows
// the announcement.
void chooseGameAfterPickup(GameState& state, Announcer& announcer, BidPlan& plan);

// The planned Hand game: Null Hand, Null Ouvert Hand, Grand Hand or a suit
// game Hand. Sets trumpSuit and gameFlags, shows the announcement and, with
// the voices on, plays the announcing clip.
void declareHandGame(GameState& state, Announcer& announcer, const BidPlan& plan);

// A trump suit for a plan that names no suit game: the suit with the most
// cards apart from the jacks, the higher suit on a tie.
int fallbackTrumpSuit(const GameState& state, int declarer);

}  // namespace skat
