// Fixed-size tables indexed from 0, so that the 1-based numbers of the rules
// (slot 1..10, holder 1..5, trick 1..10, suit 1..5) index them directly and
// entry 0 stays unused.
#pragma once

#include <array>
#include <cstddef>

namespace skat {

template <typename T, std::size_t A, std::size_t B>
using Table2 = std::array<std::array<T, B>, A>;

template <typename T, std::size_t A, std::size_t B, std::size_t C>
using Table3 = std::array<std::array<std::array<T, C>, B>, A>;

// The entry of a table (or of a table of tables) at int indexes, so that
// `at(handRank, slot, holder)` stands for handRank[slot][holder] without a
// cast to std::size_t at every use.
template <typename Table>
constexpr decltype(auto) at(Table& table, int index) {
  return table[static_cast<std::size_t>(index)];
}

template <typename Table, typename... Rest>
constexpr decltype(auto) at(Table& table, int index, Rest... rest) {
  return at(table[static_cast<std::size_t>(index)], rest...);
}

}  // namespace skat
