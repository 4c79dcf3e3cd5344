// A hand record is either refused before anything of it is used, or it
// gives a playable deal: seats in range, ten cards for each playing seat, two
// in the skat, all 32 cards once, with three players and with four.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "driver/load_hand.h"
#include "rules/trump_coding.h"

namespace {

void checkDeal(const skat::GameState& state) {
  std::array<int, 33> seen{};
  for (int holder = 1; holder <= skat::kHolders; ++holder) {
    int cards = 0;
    for (int slot = 1; slot <= skat::kSlots; ++slot) {
      if (state.handRank[slot][holder] == 0) continue;
      ++cards;
      const int number = skat::cardNumberAt(state, holder, slot);
      if (number < 1 || number > 32 || seen[static_cast<std::size_t>(number)]++) std::abort();
    }
    const int expected = holder == skat::kSkatHolder ? 2 : holder == state.sitOutSeat ? 0 : 10;
    if (cards != expected) std::abort();
  }
  if (state.middlehandSeat < 1 || state.middlehandSeat > 4 || state.middlehandSeat == state.sitOutSeat) std::abort();
  if (state.dealCount < -1 || state.dealCount > skat::kMaxDealCount) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  skat::HandRecordBytes bytes{};
  std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
  for (int players : {3, 4}) {
    skat::GameState state;
    state.playerCount = players;
    const auto before = state.handRank;
    if (skat::applyHandRecord(state, bytes)) {
      if (state.handRank != before) std::abort();  // refused: nothing applied
      continue;
    }
    if (players == 3 && state.sitOutSeat != 2) std::abort();
    checkDeal(state);
  }
  return 0;
}
