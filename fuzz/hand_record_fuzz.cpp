// A hand record is either refused before anything of it is used, or it
// gives a playable deal: seats in range, ten cards for each playing seat, two
// in the skat, all 32 cards once, with three players and with four. The
// file around it is a record and at most its line end: a shorter file reads
// with zeros for the rest, anything longer is refused.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "driver/load_hand.h"
#include "rules/trump_coding.h"
#include "storage/hand_record.h"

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

void checkFraming(const std::uint8_t* data, std::size_t size) {
  const auto framed = skat::handRecordFromFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!framed) {
    if (size <= skat::kHandRecordSize) std::abort();
    return;
  }
  if (size > skat::kHandRecordSize + 2) std::abort();
  for (std::size_t i = skat::kHandRecordSize; i < size; ++i)
    if (data[i] != '\r' && data[i] != '\n') std::abort();
  for (std::size_t i = 0; i < skat::kHandRecordSize; ++i)
    if ((*framed)[i] != (i < size ? data[i] : 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkFraming(data, size);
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
