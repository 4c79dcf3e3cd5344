#include "players/side_suit_score.h"

#include "rules/card_count.h"
#include "rules/higher_cards.h"

namespace skat {

namespace {

bool holds(const GameState& state, int holder, int suit, int codedRank) {
  for (int slot = 1; slot <= kSlots; ++slot)
    if (holdsSuitCard(state, holder, slot, suit) && state.handRank[slot][holder] == codedRank) return true;
  return false;
}

}  // namespace

SideSuitScore sideSuitScore(const GameState& state, int seat, int suit, bool withSkat) {
  SideSuitScore score;
  auto held = [&](int codedRank) {
    return holds(state, seat, suit, codedRank) || (withSkat && holds(state, kSkatHolder, suit, codedRank));
  };
  auto together = [&](int holder) {
    return holds(state, holder, suit, kCodedKing) && holds(state, holder, suit, kCodedQueen);
  };

  int length = countSuit(state, seat, suit);
  int tricks = sureTricks(state, seat, suit);
  if (withSkat) {
    length += countSuit(state, kSkatHolder, suit);
    tricks += sureTricks(state, kSkatHolder, suit);
  }
  score.sureTricks = tricks;
  const bool ten = held(kCodedTen);
  const bool king = held(kCodedKing);
  score.tenKingQueen = ten && king && held(kCodedQueen);

  if (tricks == 1) {
    if (together(seat) || (withSkat && together(kSkatHolder))) {
      score.sum += 19;
    } else {
      score.sum += 16;
      if (king && length >= 3) {
        score.sum += 1;
        score.kingFlag = true;
      }
    }
  } else if (tricks == 2) {
    score.sum += 48;
  } else if (tricks >= 3) {
    score.sum += 53;
  } else if (score.tenKingQueen) {
    score.sum += 9;
  } else {
    if (ten && length > 1) score.sum += 3;
    if (king && length > 2) score.sum += 4;
    if (ten && length > 2) score.extra += 10;
    if (king && length > 2) score.extra += 4;
  }
  if (tricks > 1 && length > 3) score.sum += 3 * length - 9;
  return score;
}

}  // namespace skat
