/*
 * Puts a finished Ramsch score into words and computes no result beyond the loss times its factor.
 * The longer message opens with the short line, so a change to that line shows in both.
 */
#include "rules/ramsch_message.h"

#include "rules/text_ids.h"

namespace skat {

std::string ramschResultLine(const GameState& s, const RamschScore& score) {
  std::string line = s.text(kTextRamsch) + ": ";
  // A Durchmarsch returns early, so the loser flags are not read.
  if (score.durchmarschSeat != 0) {
    const int seat = score.durchmarschSeat;
    line += s.playerNames[seat] + s.text(seat == kHumanSeat ? kTextRamschHumanWins : kTextRamschWins) +
            std::to_string(score.change[seat]) + s.text(kTextRamschDurchmarsch);
    return line;
  }
  int losers = 0;
  int only = 0;
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (!score.loser[seat]) continue;
    line += (losers == 0 ? "" : ", ") + s.playerNames[seat];
    ++losers;
    // Holds the last loser found, which picks the verb only when there is exactly one.
    only = seat;
  }
  const int verb = losers > 1 ? kTextRamschLosePlural : (only == kHumanSeat ? kTextRamschHumanLoses : kTextRamschLoses);
  // The amount appears once, however many losers are named: 47 points at factor 2 print 94.
  return line + s.text(verb) + std::to_string(score.loserPoints * score.factor);
}

std::string ramschResultMessage(const GameState& s, const RamschTally& tally, const RamschScore& score) {
  std::string message = ramschResultLine(s, score) + kLineBreak;
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (!tally.playing[seat]) continue;
    message += std::string(kLineBreak) + s.playerNames[seat] + ": " + std::to_string(tally.points[seat]) +
               s.text(kTextRamschCardPoints) + s.text(kTextRamschTricks) + std::to_string(tally.tricks[seat]);
  }
  if (score.factor > 1) {
    message += std::string(kLineBreak) + kLineBreak;
    // Every factor above 1 other than kRamschJungfrauFactor gets the second text.
    message += s.text(score.factor == kRamschJungfrauFactor ? kTextRamschJungfrau : kTextRamschJungfrauTwice);
  }
  return message;
}

}  // namespace skat
