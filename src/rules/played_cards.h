// The cards played so far in the hand and the cards in every hand, per suit,
// as bit masks of their codes (card_masks.h): snapshots of the trick and hand
// tables for routines that ask many questions about the cards still out while
// nothing is played and no hand changes. While the tricks are played the
// state's card mirror answers at once; elsewhere a snapshot is gathered from
// the tables. Debug builds check, wherever a snapshot is read, that it still
// agrees with the tables.
#pragma once

#include "rules/card_masks.h"
#include "rules/game_state.h"

namespace skat {

namespace detail {

// Adds one stored card to per-suit masks. Empty and played places (rank 0)
// and suits out of range land in bit 0 or entry 0, which the callers clear.
inline void addCode(SuitCodes& codes, int rank, int suit) {
  const auto index =
      static_cast<unsigned>(suit) <= static_cast<unsigned>(kSuitsWithGrand) ? static_cast<std::size_t>(suit) : 0u;
  codes[index] |= static_cast<unsigned>(rank) < 32u ? 1u << rank : 1u;
}

inline void clearUnused(SuitCodes& codes) {
  codes[0] = 0;
  for (std::uint32_t& suitCodes : codes) suitCodes &= ~1u;
}

}  // namespace detail

// The cards in the holder's slots 1..10 (the skat's slots 1 and 2) in the
// coding the holder is in; empty and played slots drop out.
inline SuitCodes heldCodes(const GameState& state, int holder) {
  SuitCodes held{};
  if (holder < 1 || holder > kHolders) return held;
  const int last = holder == kSkatHolder ? 2 : kSlots;
  for (int slot = 1; slot <= last; ++slot)
    detail::addCode(held, state.handRank[slot][holder], state.handSuit[slot][holder]);
  detail::clearUnused(held);
  return held;
}

// The cards played in tricks 1..trickNumber, in the coding they were played in.
inline SuitCodes playedCodes(const GameState& state) {
  SuitCodes played{};
  const int lastTrick = state.trickNumber > kTricks ? kTricks : state.trickNumber;
  for (int trick = 1; trick <= lastTrick; ++trick)
    for (int seat = 1; seat <= kSeats; ++seat)
      detail::addCode(played, state.playedRank[trick][seat], state.playedSuit[trick][seat]);
  detail::clearUnused(played);
  return played;
}

// A snapshot gathered from the tables, with the hands of the holders named.
template <typename... Holders>
PlayedCards tableSnapshot(const GameState& state, Holders... holders) {
  PlayedCards snapshot;
  snapshot.codes = playedCodes(state);
  const auto add = [&](int holder) {
    if (holder < 1 || holder > kHolders || snapshot.has(holder)) return;
    snapshot.held[static_cast<std::size_t>(holder)] = heldCodes(state, holder);
    snapshot.built |= 1u << holder;
  };
  (add(holders), ...);
  return snapshot;
}

inline bool PlayedCards::agreesWith(const GameState& state) const {
  if (codes != playedCodes(state)) return false;
  for (int holder = 1; holder <= kHolders; ++holder)
    if (has(holder) && held[static_cast<std::size_t>(holder)] != heldCodes(state, holder)) return false;
  return true;
}

template <typename... Holders>
PlayedCards PlayedCards::of(const GameState& state, Holders... holders) {
  if (state.cardMirror.valid()) {
    assert(state.cardMirror.cards().agreesWith(state));
    return state.cardMirror.cards();
  }
  return tableSnapshot(state, holders...);
}

inline PlayedCards PlayedCards::of(const GameState& state) { return of(state, 1, 2, 3, 4, kSkatHolder); }

// Calls use(cards) with the card masks of the hand and returns what it
// returns: the mirror itself while the tricks are played (nothing is
// copied), else a snapshot gathered from the tables with (at least) the
// hands of the holders named.
template <typename Use, typename... Holders>
decltype(auto) withCurrentCards(const GameState& state, Use use, Holders... holders) {
  if (state.cardMirror.valid()) {
    assert(state.cardMirror.cards().agreesWith(state));
    return use(state.cardMirror.cards());
  }
  return use(tableSnapshot(state, holders...));
}

// The mirror takes the tables as they are and follows every card played
// from now on (card_mirror.h says who must drop it).
inline void startCardMirror(GameState& state) { state.cardMirror.start(tableSnapshot(state, 1, 2, 3, 4, kSkatHolder)); }

}  // namespace skat
