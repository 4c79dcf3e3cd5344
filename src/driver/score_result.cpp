/*
 * Turns the outcome of a hand into won or lost, a value and a score change. settle takes the Null
 * or the trump path; each works out a winning value W and a losing value L side by side, with a
 * list of explaining texts for either, and then decides which one counts. The bid is tested
 * through reaches, which also records an overbid as a side effect.
 */
#include "driver/score_result.h"

#include "rules/cards.h"
#include "rules/scores.h"
#include "rules/text_ids.h"

namespace skat {

namespace {

class Scoring {
 public:
  // Keeps a reference to the outcome, which must outlive this object; scoreHand uses it within one
  // expression.
  explicit Scoring(const HandOutcome& o) : o_(o), K(o.kontraFactor), P(o.cardPoints), tricks_(o.tricks) {}
  ScoreResult settle();

 private:
  void settleNull();
  void settleTrumpGame();
  void both(int text) {
    win_.push_back(text);
    loss_.push_back(text);
  }
  void kontraDetails() {
    if (K == 2) both(kTextKontraDoubled);
    if (K == 4) both(kTextKontraAndRe);
  }
  // The bid is reached by `value`; otherwise the hand is overbid.
  bool reaches(int value) {
    if (value >= o_.bid) return true;
    overbid_ = true;
    return false;
  }

  const HandOutcome& o_;
  const int K;
  const int P;
  const int tricks_;
  int W = 0;
  int L = 0;
  bool won_ = false;
  bool overbid_ = false;
  std::vector<int> win_;
  std::vector<int> loss_;
};

void Scoring::settleNull() {
  W = K * o_.nullValue;
  L = W;
  kontraDetails();
  // Called on its own line for its side effect: inside the && below, a Null lost by taking a trick
  // would skip it and miss the overbid mark.
  const bool reached = reaches(W);
  won_ = tricks_ == 0 && reached;
}

void Scoring::settleTrumpGame() {
  // One level is the distance between two declared values: 24 and 36 give 12. Winning with
  // Schneider after Kontra then counts (24 + 12) x 2 = 72.
  const int B = o_.declaredValueNext - o_.declaredValue;
  const int flags = o_.gameFlags;
  const bool spitze = (flags & kFlagSpitze) != 0;
  const int S = spitze ? B : 0;
  if (flags & kFlagSchwarz) {
    W = (o_.declaredValueSecond + S) * K;
    both(kTextSchwarzAnnouncedDetail);
  } else if (flags & kFlagSchneider) {
    W = (o_.declaredValueNext + S) * K;
    both(kTextSchneiderAnnouncedDetail);
  } else {
    W = (o_.declaredValue + S) * K;
  }
  L = W;
  // Taking all tricks is left to the Schwarz case below, whose two levels already include
  // Schneider.
  if (P >= kSchneiderPoints && tricks_ < kTricks) {
    W += B * K;
    win_.push_back(kTextSchneiderMade);
  }
  if (P <= kDeclarerSchneider && tricks_ >= 1) {
    L += B * K;
    loss_.push_back(kTextDeclarerSchneider);
  }
  if (tricks_ == kTricks) {
    W += 2 * B * K;
    win_.push_back(kTextSchwarzMade);
  }
  if (tricks_ == 0) {
    L += 2 * B * K;
    loss_.push_back(kTextDeclarerSchwarz);
  }
  if (flags & kFlagOuvert) both(kTextOuvertDetail);
  kontraDetails();
  if (spitze) {
    if (o_.spitzeWon && P >= kCardPointsToWin)
      win_.push_back(kTextSpitzeWon);
    else if (o_.spitzeWon)
      loss_.push_back(kTextSpitzeShort);
    else
      loss_.push_back(kTextSpitzeLost);
  }

  const bool lostOnCards = P < kCardPointsToWin || ((flags & kFlagSchwarz) && tricks_ < kTricks) ||
                           ((flags & kFlagSchneider) && P < kSchneiderPoints) || (spitze && !o_.spitzeWon);
  if (!lostOnCards) {
    // Enough card points do not save an overbid hand: W = 48 against a bid of 50 fails here, and
    // overbidValue, when above 0, becomes the loss.
    if (reaches(W)) {
      won_ = true;
      return;
    }
    if (o_.overbidValue > 0) L = o_.overbidValue;
  } else if (!reaches(L) && o_.overbidValue > 0) {
    L = o_.overbidValue;
  }
  won_ = false;
}

ScoreResult Scoring::settle() {
  if (o_.nullGame)
    settleNull();
  else
    settleTrumpGame();
  ScoreResult result;
  result.won = won_;
  result.value = won_ ? W : L;
  result.overbid = overbid_;
  result.details = won_ ? win_ : loss_;
  // Example: a lost 24 with losing rule 1 and Bock factor 2 changes the score by -24 x 2 x 2 =
  // -96.
  result.scoreChange = (won_ ? W : -L * (1 + o_.losingRule)) * o_.bockFactor;
  return result;
}

}  // namespace

ScoreResult scoreHand(const HandOutcome& outcome) { return Scoring(outcome).settle(); }

int scoreAfter(int score, const ScoreResult& result) {
  const int after = score + result.scoreChange;
  if (after > kScoreCap) return kScoreCap;
  if (after < -kScoreCap) return -kScoreCap;
  return after;
}

}  // namespace skat
