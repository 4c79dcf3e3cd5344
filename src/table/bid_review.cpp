#include "table/bid_review.h"

#include <algorithm>
#include <vector>

#include "rules/tables.h"

namespace skat::table {

namespace {

constexpr int kPassEntry = 10;  // an old way of writing a pass in the history
constexpr int kFewRounds = 5;

bool isPass(int entry) { return entry == kBidPassed || entry == kPassEntry; }

// The line for one entry of the history: a pass, a bid, or a yes.
std::string entryLine(const GameState& state, int entry) {
  if (isPass(entry)) return state.text(kTextPass);
  if (entry >= kBidSaidYes) return state.text(kTextHolds) + std::to_string(entry - kBidSaidYes);
  return state.text(kTextBids) + std::to_string(entry);
}

}  // namespace

std::array<std::string, 5> bidReviewTexts(const GameState& state) {
  std::array<std::string, 5> texts{};
  const int last = std::min(state.bidRound, kMaxBidRounds);
  const int firstPass = state.firstPassRound;
  const int rear = nextPlayingSeat(state, state.middlehandSeat);
  auto entry = [&state](int round, int seat) { return round >= 0 ? state.bidHistory[round][seat] : 0; };

  for (int seat = 1; seat <= kSeats; ++seat) {
    if (seat == state.sitOutSeat) continue;
    // The last-but-one round is shown only when the last one does not say it all.
    const bool lastButOne = entry(last, seat) == 0 || last == firstPass + 2 || last < kFewRounds ||
                            (isPass(entry(last, seat)) && seat == state.sayerSeat);
    std::vector<std::string> lines;
    for (int r = 1; r <= last; ++r) {
      const bool shown = r == 1 || (firstPass > 0 && (r == firstPass || r == firstPass + 1)) || r == last ||
                         (r == last - 1 && lastButOne);
      if (!shown) continue;
      if (firstPass > 0 && r == firstPass + 1 && entry(r, rear) != 0) lines.push_back(kBidReviewSeparator);
      const int now = entry(r, seat);
      if (firstPass > 0 && r == firstPass && now == 0 && entry(r - 1, seat) != 0) {
        // The seat said nothing in the round of the first pass: what it last said.
        lines.push_back(entryLine(state, entry(r - 1, seat)));
      } else if (now == 0) {
        if (firstPass == 0 || r <= firstPass) lines.push_back(".");
      } else {
        lines.push_back(entryLine(state, now));
      }
    }
    std::string text;
    for (const std::string& line : lines) {
      if (!text.empty()) text += "\n";
      text += line;
    }
    at(texts, seat) = text;
  }
  return texts;
}

}  // namespace skat::table
