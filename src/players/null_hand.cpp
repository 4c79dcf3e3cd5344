/*
 * Answers questions about a Null hand: the end cards of a suit, the neighbours of a rank, whether
 * a card is played or held, and how exposed a suit is. The end-card and single-card queries read
 * bit sets in the state's card mirror first and scan the hand and trick tables when it cannot
 * answer. Asserts compare the two sources, so mirror and tables must change together. The unseen
 * count and the danger measure build on the single-card queries.
 */
#include "players/null_hand.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "rules/card_count.h"

namespace skat {

namespace {

// While the tricks are played: the slot of the seat's card of the suit with
// the lowest (or the highest) code the card mirror holds, 0 for none; -1
// when the mirror does not answer.
int mirroredEndSlot(const GameState& state, int seat, int suit, bool highest) {
  if (!state.cardMirror.valid() || seat < 1 || seat > kSeats || suit < 1 || suit > kSuitsWithGrand) return -1;
  const std::uint32_t held =
      state.cardMirror.cards().held[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)];
  if (held == 0) return 0;
  // Bit positions are rank codes, so the end bit names the card, but not where it lies; the slot
  // has to be searched for in the hand table.
  const int code = highest ? highestBit(held) : lowestBit(held);
  for (int slot = 1; slot <= kSlots; ++slot)
    if (state.handRank[slot][seat] == code && state.handSuit[slot][seat] == suit) return slot;
  return 0;
}

}  // namespace

int nullLowestSlot(const GameState& state, int seat, int suit) {
  const int slot = mirroredEndSlot(state, seat, suit, false);
  // Only a negative answer falls back to the tables; 0 is a real result, a suit the seat does not
  // hold.
  if (slot < 0) return suitExtremes(state, seat, suit).lowest;
  assert(slot == suitExtremes(state, seat, suit).lowest);
  return slot;
}

int nullHighestSlot(const GameState& state, int seat, int suit) {
  const int slot = mirroredEndSlot(state, seat, suit, true);
  if (slot < 0) return suitExtremes(state, seat, suit).highest;
  assert(slot == suitExtremes(state, seat, suit).highest);
  return slot;
}

int nullHighestBelow(const GameState& state, int seat, int suit, int rank) {
  int found = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    // The limit itself is excluded: with 8, J and K in hand and a limit of Q, the J is found; with
    // a limit of J, the 8.
    if (!holdsSuitCard(state, seat, slot, suit) || state.handRank[slot][seat] >= rank) continue;
    if (found == 0 || state.handRank[slot][seat] > state.handRank[found][seat]) found = slot;
  }
  return found;
}

int nullLowestAbove(const GameState& state, int seat, int suit, int rank) {
  int found = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (!holdsSuitCard(state, seat, slot, suit) || state.handRank[slot][seat] <= rank) continue;
    if (found == 0 || state.handRank[slot][seat] < state.handRank[found][seat]) found = slot;
  }
  return found;
}

namespace {

bool playedInTables(const GameState& state, int rank, int suit) {
  for (int trick = 1; trick <= kTricks; ++trick)
    for (int seat = 1; seat <= kSeats; ++seat)
      if (state.playedRank[trick][seat] == rank && state.playedSuit[trick][seat] == suit) return true;
  return false;
}

bool heldInTables(const GameState& state, int seat, int rank, int suit) {
  const int last = seat == kSkatHolder ? 2 : kSlots;
  for (int slot = 1; slot <= last; ++slot)
    if (state.handRank[slot][seat] == rank && state.handSuit[slot][seat] == suit) return true;
  return false;
}

// While the tricks are played the card mirror answers for a real card.
bool mirrorAnswers(const GameState& state, int rank, int suit) {
  // The rank becomes a shift count into a 32-bit set, so a code above 31 has to be looked up in
  // the tables instead.
  return state.cardMirror.valid() && rank >= 1 && rank <= 31 && suit >= 1 && suit <= kSuitsWithGrand;
}

}  // namespace

bool nullCardPlayed(const GameState& state, int rank, int suit) {
  if (mirrorAnswers(state, rank, suit)) {
    const bool played = (state.cardMirror.cards().codes[static_cast<std::size_t>(suit)] & (1u << rank)) != 0;
    assert(played == playedInTables(state, rank, suit));
    return played;
  }
  return playedInTables(state, rank, suit);
}

bool nullHoldsCard(const GameState& state, int seat, int rank, int suit) {
  if (seat >= 1 && seat <= kHolders && mirrorAnswers(state, rank, suit)) {
    const auto& held = state.cardMirror.cards().held[static_cast<std::size_t>(seat)];
    const bool holds = (held[static_cast<std::size_t>(suit)] & (1u << rank)) != 0;
    assert(holds == heldInTables(state, seat, rank, suit));
    return holds;
  }
  return heldInTables(state, seat, rank, suit);
}

int nullUnseenBelow(const GameState& state, int observer, int suit, int rank) {
  // A declarer playing Hand has not seen the skat, so its cards stay in his count just as they do
  // in a defender's.
  const bool knowsSkat = observer == state.declarerSeat && (state.gameFlags & kFlagHand) == 0;
  int count = 0;
  for (int r = kSeven; r < rank && r <= kAce; ++r) {
    if (nullCardPlayed(state, r, suit) || nullHoldsCard(state, observer, r, suit)) continue;
    if (knowsSkat && nullHoldsCard(state, kSkatHolder, r, suit)) continue;
    ++count;
  }
  return count;
}

int nullDangerWithout(const GameState& state, int seat, int suit, int removedRank) {
  std::vector<int> own;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (holdsSuitCard(state, seat, slot, suit) && state.handRank[slot][seat] != removedRank)
      own.push_back(state.handRank[slot][seat]);
  std::sort(own.begin(), own.end());
  int danger = 0;
  int walked = 0;
  for (int b : own) {
    int lower = b - kSeven;
    // The removed card is neither the seat's any more nor a threat from the others, so it is taken
    // off like a played one.
    for (int r = kSeven; r < b; ++r)
      if (r == removedRank || nullCardPlayed(state, r, suit)) --lower;
    // Of the `lower` cards, `walked` are the seat's own. Each of these also ducks one round, hence
    // the factor 2. Holding 7, 9 and K with nothing played and the A removed, the 9 has 2 lower
    // and 1 walked, which gives 0; the K has 6 lower and 2 walked, which gives 2, the result.
    if (2 * walked < lower) danger = std::max(danger, lower - 2 * walked);
    ++walked;
  }
  return danger;
}

bool nullHandOpenTo(const GameState& state, int observer) {
  return state.isNullGame() && (state.gameFlags & kFlagOuvert) != 0 && state.trickNumber >= 2 &&
         observer != state.declarerSeat;
}

}  // namespace skat
