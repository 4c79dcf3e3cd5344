// Cards written the way the game records write them ("CJ", "HT", "D7") for
// the search tests.
#pragma once

#include <sstream>
#include <string>

#include "search/search_game.h"

namespace skat::test {

inline int cardFromText(const std::string& text) {
  const std::string suits = "DHSC";
  const std::string ranks = "789TJQKA";
  const auto suit = suits.find(text.at(0));
  const auto rank = ranks.find(text.at(1));
  return static_cast<int>(suit) * 8 + static_cast<int>(rank) + 1;
}

// "CJ SJ HA" as a mask of the game's bits.
inline CardMask cardsFromText(const SearchGame& game, const std::string& text) {
  std::istringstream in(text);
  std::string word;
  CardMask mask = 0;
  while (in >> word) mask |= game.maskOf(cardFromText(word));
  return mask;
}

}  // namespace skat::test
