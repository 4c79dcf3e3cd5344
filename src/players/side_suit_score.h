// What one side suit adds to the evaluation of a suit game or Grand.
#pragma once

#include <array>

#include "rules/game_state.h"
#include "rules/played_cards.h"

namespace skat {

struct SideSuitScore {
  int sum = 0;    // points for the game, with or without the skat
  int extra = 0;  // points that only count when the skat is taken up
  int sureTricks = 0;
  bool kingFlag = false;      // one sure trick and a king with at least two more cards
  bool tenKingQueen = false;  // ten, king and queen of the suit held
};

// Scores suit `suit` of the seat, which must be in trump-order coding (the
// trial trump suit of a suit game, or Grand). With withSkat the skat's cards
// count as the seat's own; the skat must then be coded the same way.
//   one sure trick: 16, or 19 when king and queen lie together (both in the
//     hand or both in the skat); otherwise one more for a king in a suit of
//     three or more (the king flag);
//   two sure tricks: 48; three or more: 53;
//   no sure trick: 9 for ten, king and queen; otherwise 3 for a ten with a
//     guard, 4 for a king with two guards, and as extra 10 for a ten and 4 for
//     a king with two guards;
//   and with more than one sure trick in a suit of four or more, 3 for every
//   card beyond three.
SideSuitScore sideSuitScore(const GameState& state, int seat, int suit, bool withSkat);
// The same from a snapshot of the cards taken since the last change.
SideSuitScore sideSuitScore(const GameState& state, const PlayedCards& played, int seat, int suit, bool withSkat);

// Suits 1..4 scored as side suits of the seat's hand (with withSkat, and the
// skat's). A side suit's cards are coded the same whichever other suit is
// trump, or Grand (only the jacks move to the trumps), so the scores hold for
// every suit game and for Grand: the hand is coded for Grand once to score
// them, and left in the coding it had.
struct SideSuitScores {
  std::array<SideSuitScore, kClubs + 1> suit{};  // [suit 1..4]
  std::array<int, kClubs + 1> ownSureTricks{};   // [suit 1..4]: the seat's own cards alone
  std::uint32_t natural = 0;                     // naturalCardBits of the seat, with withSkat also of the skat
};
SideSuitScores sideSuitScores(GameState& state, int seat, bool withSkat);

}  // namespace skat
