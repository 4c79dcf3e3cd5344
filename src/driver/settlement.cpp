/*
 * Turns the finished hand into a result: it counts the declarer's card points, has scoreHand judge
 * them, writes the message, and moves the running score before reporting the HandResult. outcomeOf
 * gathers the facts for scoreHand and resultMessage puts its verdict into words. The code relies
 * on trickNumber still naming the last trick played, so settling has to come before the trick
 * counter moves on. A Ramsch leaves at once for settleRamsch.
 */
#include "driver/settlement.h"

#include <string>

#include "driver/bock.h"
#include "driver/driver_sound.h"
#include "driver/kontra.h"
#include "driver/ramsch.h"
#include "driver/score_result.h"
#include "driver/tournament_list.h"
#include "rules/card_count.h"
#include "rules/game_value.h"
#include "rules/text_ids.h"

namespace skat {

namespace {

const std::string kBreak = kLineBreak;

// What the hand came to, for the settlement's arithmetic.
HandOutcome outcomeOf(const GameState& s, int cardPoints) {
  HandOutcome o;
  o.nullGame = s.isNullGame();
  o.gameFlags = s.gameFlags;
  o.declaredValue = s.declaredValue;
  o.declaredValueNext = s.declaredValueNext;
  o.declaredValueSecond = s.declaredValueSecond;
  o.overbidValue = s.overbidValue;
  // The Null value is looked up for Null games alone; in other games nullValue keeps the default
  // of HandOutcome.
  if (o.nullGame) o.nullValue = nullValue(declaredGameType(s), s.ruleBits);
  o.kontraFactor = kontraFactor(s);
  o.bid = s.bidValue;
  o.cardPoints = cardPoints;
  o.tricks = s.tricksWon[s.declarerSeat];
  o.spitzeWon = s.spitzeWon;
  o.losingRule = s.losingRule;
  o.bockFactor = bockFactor(s);
  return o;
}

// The result message: its head, then the texts that explain the value, and
// the overbid last.
std::string resultMessage(const GameState& s, const ScoreResult& r, int P, int P0) {
  const int declarer = s.declarerSeat;
  const std::string who = s.playerNames[declarer] + s.seatVerb(declarer);
  const std::string value = std::to_string(r.value) + s.text(kTextGameValue);
  const std::string rule = s.text(kTextRule);
  // P includes the skat and P0 does not, so their difference is the skat's share: with P 65 and P0
  // 54 the text names 54 points in the tricks and 11 in the skat.
  const std::string points =
      std::to_string(P0) + s.text(kTextPointsInTricks) + std::to_string(P - P0) + s.text(kTextPointsInSkat);
  std::string message;
  if (s.isNullGame())
    message = who + s.text(r.won ? kTextGameWon : kTextGameLost) + kBreak + rule + kBreak + value;
  else if (r.won)
    message = who + s.text(kTextGameWonHead) + points + kBreak + rule + kBreak + value;
  else
    message = who + s.text(kTextGameLostHead) + kBreak + rule + kBreak + points + kBreak + rule + kBreak + value;
  for (int text : r.details) message += s.text(text);
  if (r.overbid) {
    message += kBreak + kBreak;
    message += declarer == kHumanSeat ? s.text(kTextHumanOverbid) : s.playerNames[declarer] + s.text(kTextOverbid);
    message += kBreak;
  }
  return message;
}

}  // namespace

HandResult settleHand(Driver& driver) {
  GameState& s = driver.state;
  if (s.isRamsch()) return settleRamsch(driver);
  const int declarer = s.declarerSeat;
  const bool coded = s.trumpGameInForce();
  const int P = trickPoints(s, declarer, s.trickNumber, coded, true);
  const int P0 = trickPoints(s, declarer, s.trickNumber, coded, false);
  if (s.isNullGame()) {
    s.nullSettled = true;
    for (int seat = 1; seat <= 3; ++seat)
      if (seat != s.sitOutSeat && !driver.humanAt(seat)) driver.ui.table.showOpenHand(seat, OpenHandRequest::layOpen());
  } else {
    driver.ui.table.redrawTable(RedrawMode::ScoresOnly, 1);
  }
  const ScoreResult r = scoreHand(outcomeOf(s, P));
  if (r.overbid) playMomentSound(driver, SoundMoment::lost);

  const std::string who = s.playerNames[declarer] + s.seatVerb(declarer);
  driver.ui.table.setMessageLabel(kHumanSeat, who + s.text(r.won ? kTextGameWon : kTextGameLost));
  driver.ui.announcer.showScrollMessage(resultMessage(s, r, P, P0));
  // A reference, not a copy: enterGameOnList changes the same entry through the state, and the
  // score change below is then right for both ways of scoring.
  int& score = s.scoreHistory[declarer];
  const int before = score;
  if (listInForce(s))
    enterGameOnList(s, r.value, r.won);
  else
    score = scoreAfter(score, r);
  // The Bock facts are entered after scoreHand has read this hand's own Bock factor, so rounds
  // earned by this hand cannot raise its own value.
  BockFacts bock;
  bock.nullGame = s.isNullGame();
  bock.won = r.won;
  bock.kontraFactor = kontraFactor(s);
  bock.declarerPoints = P;
  bock.declarerTricks = s.tricksWon[declarer];
  bock.allTricksPlayed = s.trickNumber >= kTricks;
  bock.value = r.value;
  const int bockDealsAdded = addBockRounds(s, bock);
  // From here until endOfHand, the stage tells seriesToKeep that the new score is in but the
  // history has not been shifted yet.
  driver.progress.dealStage = DealStage::Scored;
  playMomentSound(driver, r.won ? SoundMoment::won : SoundMoment::lost);

  HandResult result;
  result.won = r.won;
  result.declarerPoints = P;
  result.declarerTricks = s.tricksWon[declarer];
  result.value = r.value;
  // Measured after the cap: from 9990, a gain of 48 stops at 9999 and is reported as 9.
  result.scoreChange = score - before;
  result.overbid = r.overbid;
  result.endedEarly = s.trickNumber < kTricks;
  result.bock = s.bockDeal;
  result.bockDealsAdded = bockDealsAdded;
  driver.events.settled(result);
  return result;
}

}  // namespace skat
