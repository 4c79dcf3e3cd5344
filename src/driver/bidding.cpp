#include "driver/bidding.h"

#include "sound/sound_cues.h"
#include <algorithm>
#include <string>

#include "driver/orientation.h"
#include "driver/pauses.h"
#include "players/bid_limit.h"
#include "players/bid_list.h"
#include "search/expert_players.h"

namespace skat {

namespace {

// Message label of a seat: 0 left, 1 top, 2 right, 3 the human.
int labelOf(int seat) { return seat - 1; }

std::string withBid(const std::string& text, int bid) { return text + std::to_string(bid); }

// A bid, yes or pass is shown in the seat's label and, unless switched off,
// in a talk bubble that the bidding waits for.
void say(Driver& driver, int seat, const std::string& text) {
  GameState& s = driver.state;
  driver.ui.setMessageLabel(labelOf(seat), text);
  if (s.talkBubblesOff != 0) return;
  s.bubbleSeat = seat;
  driver.ui.showTalkBubble(seat, text);
  waitForTalkBubble(driver);
}

void playPassClip(Driver& driver, int seat) {
  const GameState& s = driver.state;
  if (driver.humanAt(seat)) {
    if (s.soundOption > 1) driver.ui.playSound(passSound(seat).a, passSound(seat).b);
  } else if (s.soundOption != 0 && !(s.soundOption == 5 && seat == kHumanSeat)) {
    driver.ui.playSound(passSound(seat).a, passSound(seat).b);
  }
}

class Bidding {
 public:
  Bidding(Driver& driver, int middlehand)
      : driver_(driver), s_(driver.state), middlehand_(middlehand), forehand_(forehandSeat(driver.state)),
        rearhand_(rearhandSeat(driver.state)) {}

  void run();

 private:
  enum class Next { Continue, End };

  void start();
  Next computerActs(int seat);
  Next humanActs();
  Next pass(int seat, bool humanPasses);
  Next endOfBidding();
  void offerKontraToHuman(double stepStart);
  int hearerLimit() const;
  void recordBid(int seat, BidAction action, int value);
  void moveMarkers();

  Driver& driver_;
  GameState& s_;
  int middlehand_;
  int forehand_;
  int rearhand_;
  double stepStart_ = 0.0;
  BiddingMemo memo_;
};

void Bidding::start() {
  driver_.random.reseedFromClock();
  s_.bidHistory = {};
  s_.bidPlan = {};
  s_.bidValue = 16;
  s_.forehandLastChance = false;
  s_.bidThreshold = 38 - 2 * s_.bidStyle;
  s_.firstPassRound = 0;
  s_.bidRound = 0;
  s_.sayerSeat = middlehand_;
  s_.hearerSeat = forehand_;
  s_.actingSeat = s_.sayerSeat;
  moveMarkers();
  timedPause(driver_, 0.7);
}

void Bidding::moveMarkers() {
  driver_.ui.placeBidMarker(s_.sayerSeat, false);
  driver_.ui.placeBidMarker(s_.hearerSeat, true);
}

void Bidding::recordBid(int seat, BidAction action, int value) {
  const int round = s_.bidRound < 0 ? 0 : (s_.bidRound > kMaxBidRounds ? kMaxBidRounds : s_.bidRound);
  switch (action) {
    case BidAction::Bid: s_.bidHistory[round][seat] = value; break;
    case BidAction::Yes: s_.bidHistory[round][seat] = value + kBidSaidYes; break;
    case BidAction::Pass:
      if (s_.firstPassRound == 0) s_.firstPassRound = s_.bidRound;
      s_.bidHistory[round][seat] = kBidPassed;
      break;
  }
  driver_.events.bid(seat, action, value);
}

int Bidding::hearerLimit() const {
  if (driver_.humanAt(s_.hearerSeat)) return s_.acceptUpToLimit;
  return s_.bidPlan[s_.hearerSeat].planLimit;
}

Bidding::Next Bidding::computerActs(int seat) {
  const bool isSayer = seat == s_.sayerSeat;
  if (isSayer) ++s_.bidRound;
  const BidLimit limit =
      driver_.expertAt(seat) ? driver_.expert->bidLimit(s_, seat) : computerBidLimit(s_, seat, memo_);
  if (limit.evaluation.handGame != 0 || limit.evaluation.skatGame != 0)
    s_.seatEvaluationScore[seat] = std::max(limit.evaluation.handScore, limit.evaluation.skatScore);
  const int L = limit.limit;

  if (isSayer) {
    const int c = sayerOffer(s_, L, hearerLimit());
    if (c == 0) return pass(seat, false);
    s_.declarerSeat = seat;
    s_.bidValue = c;
    recordBidPlan(s_, seat, limit);
    recordBid(seat, BidAction::Bid, c);
    say(driver_, seat, withBid(s_.text(53), c));
    driver_.ui.setBidLine(s_.playerNames[seat] + " " + withBid(s_.text(53), c), TableDisplay::BidLineColour::Normal);
    driver_.ui.setMessageLabel(labelOf(s_.hearerSeat), "");
    if (s_.forehandLastChance) return Next::End;
    s_.actingSeat = s_.hearerSeat;
    return Next::Continue;
  }

  if (L < s_.bidValue) return pass(seat, false);
  s_.declarerSeat = seat;
  recordBid(seat, BidAction::Yes, s_.bidValue);
  say(driver_, seat, withBid(s_.text(56), s_.bidValue));
  recordBidPlan(s_, seat, limit);
  s_.actingSeat = s_.sayerSeat;
  return Next::Continue;
}

Bidding::Next Bidding::pass(int seat, bool humanPasses) {
  const bool isSayer = seat == s_.sayerSeat;
  recordBid(seat, BidAction::Pass, s_.bidValue);
  playPassClip(driver_, seat);
  std::string label;
  if (humanPasses) {
    label = s_.bidValue < 18 ? s_.text(51) : withBid(s_.text(50), s_.bidValue);
    driver_.ui.setMessageLabel(labelOf(seat), label);
    driver_.ui.closeBiddingPanel();
  } else {
    if (isSayer)
      label = s_.bidValue < 18 ? s_.text(55) : withBid(s_.text(54), s_.bidValue);
    else
      label = withBid(s_.text(57), s_.bidValue);
    say(driver_, seat, label);
    if (isSayer) pauseUntil(driver_, stepStart_, 2 * s_.displayDelay);
  }

  if (s_.forehandLastChance) return Next::End;
  if (s_.sayerSeat == middlehand_) {
    if (isSayer) {
      // Middlehand is out: rearhand says to forehand.
      s_.sayerSeat = rearhand_;
    } else {
      // Forehand is out: rearhand says to middlehand.
      s_.hearerSeat = middlehand_;
      s_.sayerSeat = rearhand_;
    }
    moveMarkers();
    s_.actingSeat = s_.sayerSeat;
    return Next::Continue;
  }
  if (!isSayer && !humanPasses) {
    // The hearer gives up to rearhand, who has won the bidding.
    driver_.ui.showScrollMessage(s_.playerNames[s_.declarerSeat] + s_.seatVerb(s_.declarerSeat) + s_.text(42) +
                                 std::to_string(s_.bidValue));
  }
  return Next::End;
}

Bidding::Next Bidding::humanActs() {
  const bool isSayer = s_.sayerSeat == kHumanSeat;
  int bidScroll = s_.bidValue > 189 ? 192 : nextValidBid(s_, s_.bidValue + 2);
  for (;;) {
    s_.bidPanelAnswer = 0;
    if (isSayer) ++s_.bidRound;
    BiddingWindows::PanelSetup panel;
    panel.humanIsSayer = isSayer;
    panel.bidScroll = bidScroll;
    panel.acceptRowVisible = !s_.forehandLastChance && (s_.sizeBits & kSizeHideAcceptUpTo) == 0;
    panel.acceptButtonCaption = s_.text(isSayer ? 72 : 71);

    // The human's standing limit answers for the human while it covers the
    // bid. As sayer it offers only bids the human could offer by hand (at
    // most 120) and never beyond the limit itself.
    auto autoAnswer = [&]() -> int {
      const int limit = s_.acceptUpToLimit;
      if (limit == 0) return 0;
      if (isSayer) {
        if (s_.bidValue >= limit) return 0;
        int v = nextValidBid(s_, s_.bidValue + 1);
        if (v > limit || v > 120) return 0;
        if (limit - v > 7 && s_.bidPlan[s_.hearerSeat].planLimit - v > 7) {
          const int jump = nextValidBid(s_, v + 3);
          if (jump <= limit && jump <= 120) v = jump;
        }
        return v * 8 + 1;
      }
      if (s_.bidValue > limit) return 0;
      return s_.bidValue * 8 + 3;
    };

    if (autoAnswer() == 0) {
      s_.acceptUpToLimit = 0;
      driver_.ui.showBiddingPanel(panel);
      driver_.ui.humanTurn(HumanTurn::Bid);
    }
    while (s_.bidPanelAnswer % 8 == 0) {
      if (s_.anyRequest()) {
        for (int label = 0; label <= 3; ++label) driver_.ui.setMessageLabel(label, "");
        driver_.ui.closeBiddingPanel();
        return Next::End;
      }
      checkOrientation(driver_);
      if (const int answer = autoAnswer(); answer != 0) {
        driver_.ui.closeBiddingPanel();
        s_.bidPanelAnswer = answer;
        const std::string text = withBid(s_.text(74), answer / 8);
        driver_.ui.setMessageLabel(labelOf(kHumanSeat), text);
        if (s_.talkBubblesOff == 0) {
          s_.bubbleSeat = kHumanSeat;
          driver_.ui.showTalkBubble(kHumanSeat, text);
          waitForTalkBubble(driver_);
        }
        break;
      }
      driver_.ui.yield();
      driver_.ui.sleepMs(10);
    }

    const int action = s_.bidPanelAnswer % 8;
    const int v = s_.bidPanelAnswer / 8;
    if (action == 2) return pass(kHumanSeat, true);
    if (action == 3) {
      s_.declarerSeat = kHumanSeat;
      recordBid(kHumanSeat, BidAction::Yes, s_.bidValue);
      const std::string text = withBid(s_.text(52), s_.bidValue);
      driver_.ui.setMessageLabel(labelOf(kHumanSeat), text);
      driver_.ui.setBidLine(text, TableDisplay::BidLineColour::Normal);
      driver_.ui.closeBiddingPanel();
      if (s_.forehandLastChance) return Next::End;
      driver_.ui.setMessageLabel(labelOf(s_.sayerSeat), "");
      s_.actingSeat = s_.sayerSeat;
      return Next::Continue;
    }

    // An offer.
    driver_.ui.closeBiddingPanel();
    if (v > s_.bidValue && v > 120) {
      driver_.ui.setMessageLabel(labelOf(kHumanSeat), s_.text(47));
      bidScroll = v;
      continue;
    }
    if (v > s_.bidValue && nextValidBid(s_, v) == v) {
      s_.declarerSeat = kHumanSeat;
      s_.bidValue = v;
      recordBid(kHumanSeat, BidAction::Bid, v);
      const std::string text = withBid(s_.text(49), v);
      driver_.ui.setMessageLabel(labelOf(kHumanSeat), text);
      driver_.ui.setBidLine(text, TableDisplay::BidLineColour::Normal);
      if (s_.forehandLastChance) return Next::End;
      driver_.ui.setMessageLabel(labelOf(s_.hearerSeat), "");
      s_.actingSeat = s_.hearerSeat;
      return Next::Continue;
    }
    if (s_.soundOption > 1) driver_.ui.playSound(promptSound().a, promptSound().b);
    if (v > s_.bidValue) {
      if (s_.talkBubblesOff == 0) {
        s_.bubbleSeat = kHumanSeat;
        driver_.ui.showTalkBubble(kHumanSeat, s_.text(48) + std::to_string(nextValidBid(s_, v)) + "?");
        waitForTalkBubble(driver_);
      }
    } else {
      driver_.ui.setMessageLabel(labelOf(kHumanSeat), s_.text(46));
    }
    bidScroll = nextValidBid(s_, s_.bidValue + 2);
    if (isSayer) --s_.bidRound;
  }
}

void Bidding::offerKontraToHuman(double stepStart) {
  const bool offer = driver_.humanAt(kHumanSeat) && s_.kontraState == 1 && s_.declarerSeat != 0 &&
                     s_.declarerSeat != kHumanSeat && s_.sitOutSeat != kHumanSeat && s_.bidValue > 17;
  double from = stepStart;
  if (offer) {
    driver_.ui.offerKontra("Kontra");
    from = driver_.ui.clock() + 1.0;
  }
  bool bold = false;
  for (;;) {
    const double now = driver_.ui.clock();
    if (now - from >= 1.7 * s_.displayDelay || now < stepStart || s_.anyRequest()) break;
    if (offer && driver_.ui.kontraOfferOpen()) driver_.ui.setKontraBold(bold = !bold);
    checkOrientation(driver_);
    driver_.ui.yield();
    driver_.ui.sleepMs(10);
  }
}

Bidding::Next Bidding::endOfBidding() {
  if (s_.anyRequest()) return Next::End;
  checkOrientation(driver_);
  driver_.ui.placeBidMarker(0, false);
  driver_.ui.placeBidMarker(0, true);
  offerKontraToHuman(stepStart_);
  driver_.ui.closeBiddingPanel();
  if (s_.bidValue > 17) return Next::End;

  const bool forehandSilent = s_.bidHistory[1][forehand_] == 0;
  if (!s_.forehandLastChance && s_.bidRound == 2 && forehandSilent) {
    s_.forehandLastChance = true;
    s_.sayerSeat = forehand_;
    s_.actingSeat = forehand_;
    return Next::Continue;
  }
  driver_.ui.showScrollMessage(s_.text(43));
  s_.bidValue = 0;
  return Next::End;
}

void Bidding::run() {
  start();
  if (s_.anyRequest()) return;
  for (;;) {
    stepStart_ = driver_.ui.clock();
    const int seat = s_.actingSeat;
    const Next next = driver_.humanAt(seat) ? humanActs() : computerActs(seat);
    if (s_.anyRequest()) return;
    checkOrientation(driver_);
    pauseUntil(driver_, stepStart_, 2 * s_.displayDelay);
    if (next == Next::End && endOfBidding() == Next::End) return;
  }
}

}  // namespace

int sayerOffer(const GameState& state, int limit, int hearerLimit) {
  int c = nextValidBid(state, state.bidValue + 2);
  if (limit < c) {
    // One step short of the usual raise: the next bid after the current one.
    c = nextValidBid(state, state.bidValue + 1);
    return limit < c ? 0 : c;
  }
  // Jump when both this seat and the hearer can go well beyond the next bid.
  if (limit - c > 7 && hearerLimit - c >= 8) c = nextValidBid(state, c + 2);
  return c;
}

void runBidding(Driver& driver, int middlehand) {
  struct InProgress {
    GameState& state;
    explicit InProgress(GameState& s) : state(s) { state.biddingInProgress = true; }
    ~InProgress() { state.biddingInProgress = false; }
  } inProgress(driver.state);
  Bidding(driver, middlehand).run();
}

}  // namespace skat
