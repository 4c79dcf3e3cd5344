#include "rules/card_names.h"

namespace skat {

std::string rankName(const GameState& state, int rank) {
  const bool german = state.language == 1;
  if (rank == kJack || rank > kAce) return german ? "Bauer" : "Jack";
  switch (rank) {
    case kQueen: return german ? "Dame" : "Queen";
    case kKing: return german ? "König" : "King";
    case kAce: return german ? "Daus" : "Ace";
    default: return std::to_string(rank);
  }
}

std::string suitName(const GameState& state, int suit) {
  if (suit < 1 || suit > 4) return "";
  const auto index = static_cast<std::size_t>(suit);
  if (state.language != 1) return state.suitNamesEnglish[index];
  if (state.cardFaces == 1) return state.textTable.get(1, 5 + suit);
  return state.suitNamesGerman[index];
}

}  // namespace skat
