// Builds hands for tests from card names: suit letter C S H D and rank
// 7 8 9 T J Q K A, for example "CJ SJ HA HT D7". "--" leaves a slot empty.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "rules/game_state.h"
#include "rules/trump_coding.h"

namespace skat::test {

inline CardCode card(const std::string& name) {
  static const std::string kSuits = "DHSC";
  static const std::string kRanks = "789TJQKA";
  if (name == "--") return {};
  if (name.size() != 2) throw std::invalid_argument("bad card " + name);
  const auto suit = kSuits.find(name[0]);
  const auto rank = kRanks.find(name[1]);
  if (suit == std::string::npos || rank == std::string::npos) throw std::invalid_argument("bad card " + name);
  return {static_cast<int>(rank) + 7, static_cast<int>(suit) + 1};
}

inline std::string name(CardCode natural) {
  static const std::string kSuits = " DHSC";
  static const std::string kRanks = "789TJQKA";
  if (natural.rank < 7 || natural.rank > 14 || natural.suit < 1 || natural.suit > 4) return "--";
  return std::string{kSuits[static_cast<std::size_t>(natural.suit)],
                     kRanks[static_cast<std::size_t>(natural.rank - 7)]};
}

// Puts the named cards (natural coding) into the holder's slots from 1 on
// and empties the rest.
inline void setHand(GameState& state, int holder, const std::string& cards) {
  std::istringstream in(cards);
  std::string word;
  int slot = 1;
  for (int s = 1; s <= kSlots; ++s) state.handRank[s][holder] = state.handSuit[s][holder] = 0;
  while (in >> word) {
    const CardCode c = card(word);
    state.handRank[slot][holder] = c.rank;
    state.handSuit[slot][holder] = c.suit;
    ++slot;
  }
  state.trumpCoded[holder] = false;
}

// The holder's cards in natural coding as names, slot by slot.
inline std::string handString(const GameState& state, int holder) {
  std::string out;
  const int last = holder == kSkatHolder ? 2 : kSlots;
  for (int slot = 1; slot <= last; ++slot) {
    if (state.handRank[slot][holder] == 0) continue;
    if (!out.empty()) out += ' ';
    out += name(naturalCardAt(state, holder, slot));
  }
  return out;
}

// Declares a game for tests: trump suit, flags and declarer, and codes every
// holder for a suit game or Grand.
inline void declare(GameState& state, int declarer, int trumpSuit, int gameFlags) {
  state.declarerSeat = declarer;
  state.trumpSuit = trumpSuit;
  state.gameFlags = gameFlags;
  if (trumpSuit != 0)
    for (int holder = 1; holder <= kHolders; ++holder) encodeTrumps(state, holder, trumpSuit);
}

// Three players (seat 2 sits out), seat 1 to declare with the skat taken:
// the deal of the card-counting tests.
inline void dealCountingExample(GameState& state) {
  state.playerCount = 3;
  state.sitOutSeat = 2;
  setHand(state, 1, "CJ HJ SA ST S7 H7 H8 HK D8 D9");
  setHand(state, 3, "SJ DJ SK SQ S9 HA HT DA DT D7");
  setHand(state, 4, "S8 H9 HQ CA CT CK CQ C9 C8 C7");
  setHand(state, kSkatHolder, "DK DQ");
}

// Plays the card in a seat's slot into the trick as the trick play records it.
inline void playFromSlot(GameState& state, int trick, int seat, int slot) {
  const int rank = state.handRank[slot][seat];
  const int suit = state.handSuit[slot][seat];
  state.playedRank[trick][seat] = rank;
  state.playedSuit[trick][seat] = suit;
  state.handSuit[slot][seat] = rank * 10 + suit;
  state.handRank[slot][seat] = 0;
}

}  // namespace skat::test
