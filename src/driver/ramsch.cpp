/*
 * Sets up and settles a deal without a declarer. startRamsch resets the declaration fields, codes
 * all holders for Grand trumps and gives forehand the lead. After the play settleRamsch tallies
 * the tricks, turns them into score changes, books these for each playing seat and reports to the
 * table, announcer, sound and events. The scoreHistory entries numbered by seat serve as the
 * running totals.
 */
#include "driver/ramsch.h"

#include <algorithm>
#include <string>

#include "driver/driver_sound.h"
#include "players/trial_coding.h"
#include "rules/hand_sort.h"
#include "rules/ramsch_message.h"
#include "rules/ramsch_score.h"
#include "rules/text_ids.h"

namespace skat {

void startRamsch(Driver& driver) {
  GameState& s = driver.state;
  s.declarerSeat = 0;
  s.bidValue = 0;
  s.trumpSuit = kGrandTrumps;
  s.gameFlags = kKindRamsch;
  s.kontraState = 0;
  s.declarerTricks = 0;
  s.declaredValue = 0;
  s.declaredValueNext = 0;
  s.declaredValueSecond = 0;
  s.overbidValue = 0;
  s.leaderSeat = forehandSeat(s);
  for (int holder = 1; holder <= kHolders; ++holder) recode(s, holder, kGrandTrumps);
  for (int seat = 1; seat <= kSeats; ++seat) sortHand(s, seat);
  driver.events.declared();
  driver.ui.table.setBidLine(s.text(kTextRamsch), TableDisplay::BidLineColour::Normal);
  driver.ui.table.setMessageLabel(kHumanSeat, "");
  driver.ui.table.redrawTable(RedrawMode::Full, 1);
  for (int seat = 1; seat <= kSeats; ++seat) driver.ui.table.setTrickMarkVisible(seat, seat != s.sitOutSeat);
}

HandResult settleRamsch(Driver& driver) {
  GameState& s = driver.state;
  const RamschTally tally = tallyRamsch(s);
  const RamschScore score = scoreRamsch(tally, s.houseRules);
  // Decides the sound alone; when the computer plays the human seat, a loss there does not count.
  const bool humanLoses = score.loser[kHumanSeat] && driver.humanAt(kHumanSeat);

  HandResult result;
  result.ramsch = true;
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (!tally.playing[seat]) continue;
    int& total = s.scoreHistory[seat];
    const int before = total;
    // The change is reported as it was after the cap: a total of -9990 with a change of -40 stops
    // at -9999, and ramschChange gets -9.
    total = std::clamp(total + score.change[seat], -kScoreCap, kScoreCap);
    result.ramschPoints[seat] = tally.points[seat];
    result.ramschTricks[seat] = tally.tricks[seat];
    result.ramschChange[seat] = total - before;
  }
  result.won = score.durchmarschSeat != 0;
  // Example: 70 loser points with a factor of 2 give 140, while a Durchmarsch has its fixed score.
  result.value = score.durchmarschSeat != 0 ? kRamschDurchmarschScore : score.loserPoints * score.factor;
  result.endedEarly = false;

  driver.ui.table.redrawTable(RedrawMode::ScoresOnly, 1);
  driver.ui.table.setMessageLabel(kHumanSeat, ramschResultLine(s, score));
  driver.ui.announcer.showScrollMessage(ramschResultMessage(s, tally, score));
  driver.progress.dealStage = DealStage::Scored;
  playMomentSound(driver, humanLoses ? SoundMoment::lost : SoundMoment::won);
  driver.events.settled(result);
  return result;
}

}  // namespace skat
