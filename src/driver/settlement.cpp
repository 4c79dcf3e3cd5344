#include "driver/settlement.h"

#include "driver/driver_sound.h"
#include "driver/driver_texts.h"
#include <string>

#include "driver/kontra.h"
#include "rules/card_count.h"
#include "rules/game_value.h"

namespace skat {

namespace {

const std::string kBreak = kLineBreak;

class Settlement {
 public:
  explicit Settlement(Driver& driver) : driver_(driver), s_(driver.state) {}
  HandResult settle();

 private:
  void settleNull();
  void settleTrumpGame();
  // The bid is reached by `value`; otherwise the overbid is told and a sound
  // plays.
  bool overbidCheck(int value);
  void bothDetails(int textNumber) {
    winDetails_ += s_.text(textNumber);
    lossDetails_ += s_.text(textNumber);
  }
  void kontraDetails();
  std::string who() const { return s_.playerNames[declarer_] + s_.seatVerb(declarer_); }
  void tellAndScore();

  Driver& driver_;
  GameState& s_;
  int declarer_ = 0;
  int K = 1;
  int P = 0;
  int P0 = 0;
  int W = 0;
  int L = 0;
  bool won_ = false;
  bool overbid_ = false;
  std::string winDetails_;
  std::string lossDetails_;
  std::string resultHead_;
};

void Settlement::kontraDetails() {
  if (K == 2) bothDetails(kTextKontraDoubled);
  if (K == 4) bothDetails(kTextKontraAndRe);
}

bool Settlement::overbidCheck(int value) {
  if (value >= s_.bidValue) return true;
  overbid_ = true;
  playMomentSound(driver_, SoundMoment::lost);
  lossDetails_ += kBreak + kBreak;
  lossDetails_ += declarer_ == kHumanSeat ? s_.text(kTextHumanOverbid) : s_.playerNames[declarer_] + s_.text(kTextOverbid);
  lossDetails_ += kBreak;
  return false;
}

void Settlement::settleNull() {
  s_.nullSettled = true;
  for (int seat = 1; seat <= 3; ++seat)
    if (seat != s_.sitOutSeat && !driver_.humanAt(seat)) driver_.ui.showOpenHand(seat, 0);
  W = K * nullValue(declaredGameType(s_), s_.ruleBits);
  L = W;
  kontraDetails();
  const bool reached = overbidCheck(W);
  won_ = s_.tricksWon[declarer_] == 0 && reached;
  resultHead_ = who() + s_.text(won_ ? kTextGameWon : kTextGameLost) + kBreak + s_.text(kTextRule) + kBreak + std::to_string(won_ ? W : L) +
                s_.text(kTextGameValue);
}

void Settlement::settleTrumpGame() {
  const int tricks = s_.tricksWon[declarer_];
  driver_.ui.redrawTable(3, 1);
  const int B = s_.declaredValueNext - s_.declaredValue;
  const int flags = s_.gameFlags;
  const int S = (flags & kFlagSpitze) ? B : 0;
  if (flags & kFlagSchwarz) {
    W = (s_.declaredValueSecond + S) * K;
    bothDetails(kTextSchwarzAnnouncedDetail);
  } else if (flags & kFlagSchneider) {
    W = (s_.declaredValueNext + S) * K;
    bothDetails(kTextSchneiderAnnouncedDetail);
  } else {
    W = (s_.declaredValue + S) * K;
  }
  L = W;
  if (P > 89 && tricks < kTricks) {
    W += B * K;
    winDetails_ += s_.text(kTextSchneiderMade);
  }
  if (P < 31 && tricks >= 1) {
    L += B * K;
    lossDetails_ += s_.text(kTextDeclarerSchneider);
  }
  if (tricks == kTricks) {
    W += 2 * B * K;
    winDetails_ += s_.text(kTextSchwarzMade);
  }
  if (tricks == 0) {
    L += 2 * B * K;
    lossDetails_ += s_.text(kTextDeclarerSchwarz);
  }
  if (flags & kFlagOuvert) bothDetails(kTextOuvertDetail);
  kontraDetails();
  if (flags & kFlagSpitze) {
    if (s_.spitzeWon && P > 60)
      winDetails_ += s_.text(kTextSpitzeWon);
    else if (s_.spitzeWon)
      lossDetails_ += s_.text(kTextSpitzeShort);
    else
      lossDetails_ += s_.text(kTextSpitzeLost);
  }

  const bool lostOnCards = P < 61 || ((flags & kFlagSchwarz) && tricks < kTricks) ||
                           ((flags & kFlagSchneider) && P < 90) || ((flags & kFlagSpitze) && !s_.spitzeWon);
  const std::string points = std::to_string(P0) + s_.text(kTextPointsInTricks) + std::to_string(P - P0) + s_.text(kTextPointsInSkat);
  if (!lostOnCards) {
    if (overbidCheck(W)) {
      won_ = true;
      resultHead_ = who() + s_.text(kTextGameWonHead) + points + kBreak + s_.text(kTextRule) + kBreak + std::to_string(W) + s_.text(kTextGameValue);
      return;
    }
    if (s_.overbidValue > 0) L = s_.overbidValue;
  } else if (!overbidCheck(L) && s_.overbidValue > 0) {
    L = s_.overbidValue;
  }
  won_ = false;
  resultHead_ = who() + s_.text(kTextGameLostHead) + kBreak + s_.text(kTextRule) + kBreak + points + kBreak + s_.text(kTextRule) + kBreak +
                std::to_string(L) + s_.text(kTextGameValue);
}

void Settlement::tellAndScore() {
  int& score = s_.scoreHistory[declarer_];
  if (won_) {
    driver_.ui.setMessageLabel(3, who() + s_.text(kTextGameWon));
    driver_.ui.showScrollMessage(resultHead_ + winDetails_);
    score = score + W >= kScoreCap + 1 ? kScoreCap : score + W;
    playMomentSound(driver_, SoundMoment::won);
    return;
  }
  driver_.ui.setMessageLabel(3, who() + s_.text(kTextGameLost));
  driver_.ui.showScrollMessage(resultHead_ + lossDetails_);
  const int loss = L * (1 + s_.losingRule);
  score = score - loss < -kScoreCap ? -kScoreCap : score - loss;
  playMomentSound(driver_, SoundMoment::lost);
}

HandResult Settlement::settle() {
  declarer_ = s_.declarerSeat;
  K = kontraFactor(s_);
  const bool coded = s_.trumpGameInForce();
  P = trickPoints(s_, declarer_, s_.trickNumber, coded, true);
  P0 = trickPoints(s_, declarer_, s_.trickNumber, coded, false);
  if (s_.isNullGame())
    settleNull();
  else
    settleTrumpGame();
  const int before = s_.scoreHistory[declarer_];
  tellAndScore();

  HandResult result;
  result.won = won_;
  result.declarerPoints = P;
  result.declarerTricks = s_.tricksWon[declarer_];
  result.value = won_ ? W : L;
  result.scoreChange = s_.scoreHistory[declarer_] - before;
  result.overbid = overbid_;
  return result;
}

}  // namespace

HandResult settleHand(Driver& driver) {
  HandResult result = Settlement(driver).settle();
  result.endedEarly = driver.state.trickNumber < kTricks;
  driver.events.settled(result);
  return result;
}

}  // namespace skat
