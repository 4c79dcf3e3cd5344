// skat-sim: plays Skat deals on the command line with computer players.
// For now it deals one hand and shows it.
#include <cstdlib>
#include <iostream>
#include <string>

#include "driver/deal.h"
#include "rules/trump_coding.h"

namespace {

std::string cardName(const skat::GameState& state, int holder, int slot) {
  static const char kSuits[] = " DHSC";
  static const char kRanks[] = "789TJQKA";
  const skat::CardCode card = skat::naturalCardAt(state, holder, slot);
  if (card.rank == 0) return "--";
  return std::string{kSuits[card.suit], kRanks[card.rank - 7]};
}

}  // namespace

int main(int argc, char** argv) {
  unsigned seed = 1;
  if (argc == 3 && std::string(argv[1]) == "--seed") {
    seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
  } else if (argc != 1) {
    std::cerr << "usage: skat-sim [--seed S]\n";
    return 2;
  }
  skat::GameState state;
  skat::DeterministicRandom random(seed);
  skat::chooseFirstMiddlehand(state, random);
  skat::newDeal(state, random);
  for (int holder = 1; holder <= skat::kHolders; ++holder) {
    if (holder == state.sitOutSeat) continue;
    std::cout << (holder == skat::kSkatHolder ? "skat  " : "seat " + std::to_string(holder));
    for (int slot = 1; slot <= (holder == skat::kSkatHolder ? 2 : skat::kSlots); ++slot)
      std::cout << ' ' << cardName(state, holder, slot);
    if (holder == state.middlehandSeat) std::cout << "  (middlehand)";
    std::cout << '\n';
  }
  return 0;
}
