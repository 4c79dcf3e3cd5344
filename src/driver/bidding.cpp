#include "driver/bidding.h"

#include <algorithm>
#include <string>
#include "driver/driver_sound.h"
#include "rules/text_ids.h"

#include "driver/orientation.h"
#include "driver/pauses.h"
#include "players/bid_limit.h"
#include "players/bid_list.h"
#include "rules/bid_panel_answer.h"
#include "search/expert_players.h"

namespace skat {

namespace {

std::string withBid(const std::string& text, int bid) { return text + std::to_string(bid); }

// A bid, yes or pass is shown in the seat's label and, unless switched off,
// in a talk bubble that the bidding waits for.
void say(Driver& driver, int seat, const std::string& text) {
  GameState& s = driver.state;
  driver.ui.table.setMessageLabel((seat), text);
  if (s.talkBubblesOff != 0) return;
  s.bubbleSeat = seat;
  driver.ui.bidding.showTalkBubble(seat, text);
  waitForTalkBubble(driver);
}

void playPassClip(Driver& driver, int seat) {
  playMomentSound(driver, driver.humanAt(seat) ? SoundMoment::humanPass : SoundMoment::seatPass, seat);
}

class Bidding {
 public:
  Bidding(Driver& driver, int middlehand)
      : driver_(driver),
        s_(driver.state),
        middlehand_(middlehand),
        forehand_(forehandSeat(driver.state)),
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
  driver_.ui.bidding.placeBidMarker(s_.sayerSeat, false);
  driver_.ui.bidding.placeBidMarker(s_.hearerSeat, true);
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
    say(driver_, seat, withBid(s_.text(kTextBids), c));
    driver_.ui.table.setBidLine(s_.playerNames[seat] + " " + withBid(s_.text(kTextBids), c),
                                TableDisplay::BidLineColour::Normal);
    driver_.ui.table.setMessageLabel((s_.hearerSeat), "");
    if (s_.forehandLastChance) return Next::End;
    s_.actingSeat = s_.hearerSeat;
    return Next::Continue;
  }

  if (L < s_.bidValue) return pass(seat, false);
  s_.declarerSeat = seat;
  recordBid(seat, BidAction::Yes, s_.bidValue);
  say(driver_, seat, withBid(s_.text(kTextHolds), s_.bidValue));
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
    label = s_.bidValue < 18 ? s_.text(kTextHumanPasses) : withBid(s_.text(kTextHumanPassesAt), s_.bidValue);
    driver_.ui.table.setMessageLabel((seat), label);
    driver_.ui.bidding.closeBiddingPanel();
  } else {
    if (isSayer)
      label = s_.bidValue < 18 ? s_.text(kTextPass) : withBid(s_.text(kTextPassesAfter), s_.bidValue);
    else
      label = withBid(s_.text(kTextPassesAt), s_.bidValue);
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
    driver_.ui.announcer.showScrollMessage(s_.playerNames[s_.declarerSeat] + s_.seatVerb(s_.declarerSeat) +
                                           s_.text(kTextWonBiddingAt) + std::to_string(s_.bidValue));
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
    panel.acceptButtonCaption = s_.text(isSayer ? kTextBidUpTo : kTextHoldUpTo);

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
        return BidPanelAnswer::offer(v).packed();
      }
      if (s_.bidValue > limit) return 0;
      return BidPanelAnswer::yes(s_.bidValue).packed();
    };

    if (autoAnswer() == 0) {
      s_.acceptUpToLimit = 0;
      driver_.ui.bidding.showBiddingPanel(panel);
      driver_.ui.flow.humanTurn(HumanTurn::Bid);
    }
    while (BidPanelAnswer::fromPacked(s_.bidPanelAnswer).empty()) {
      if (s_.anyRequest()) {
        for (int seat = 1; seat <= 4; ++seat) driver_.ui.table.setMessageLabel(seat, "");
        driver_.ui.bidding.closeBiddingPanel();
        return Next::End;
      }
      checkOrientation(driver_);
      if (const int answer = autoAnswer(); answer != 0) {
        driver_.ui.bidding.closeBiddingPanel();
        s_.bidPanelAnswer = answer;
        const std::string text = withBid(s_.text(kTextAutomatic), BidPanelAnswer::fromPacked(answer).value());
        driver_.ui.table.setMessageLabel((kHumanSeat), text);
        if (s_.talkBubblesOff == 0) {
          s_.bubbleSeat = kHumanSeat;
          driver_.ui.bidding.showTalkBubble(kHumanSeat, text);
          waitForTalkBubble(driver_);
        }
        break;
      }
      yieldToWindows(driver_);
      driver_.ui.loop.sleepMs(10);
    }

    const BidPanelAnswer answer = BidPanelAnswer::fromPacked(s_.bidPanelAnswer);
    const int v = answer.value();
    if (answer.action() == PanelAction::Pass) return pass(kHumanSeat, true);
    if (answer.action() == PanelAction::Yes) {
      s_.declarerSeat = kHumanSeat;
      recordBid(kHumanSeat, BidAction::Yes, s_.bidValue);
      const std::string text = withBid(s_.text(kTextHumanHolds), s_.bidValue);
      driver_.ui.table.setMessageLabel((kHumanSeat), text);
      driver_.ui.table.setBidLine(text, TableDisplay::BidLineColour::Normal);
      driver_.ui.bidding.closeBiddingPanel();
      if (s_.forehandLastChance) return Next::End;
      driver_.ui.table.setMessageLabel((s_.sayerSeat), "");
      s_.actingSeat = s_.sayerSeat;
      return Next::Continue;
    }

    // An offer.
    driver_.ui.bidding.closeBiddingPanel();
    if (v > s_.bidValue && v > 120) {
      driver_.ui.table.setMessageLabel((kHumanSeat), s_.text(kTextBidAbove120));
      bidScroll = v;
      continue;
    }
    if (v > s_.bidValue && nextValidBid(s_, v) == v) {
      s_.declarerSeat = kHumanSeat;
      s_.bidValue = v;
      recordBid(kHumanSeat, BidAction::Bid, v);
      const std::string text = withBid(s_.text(kTextHumanBids), v);
      driver_.ui.table.setMessageLabel((kHumanSeat), text);
      driver_.ui.table.setBidLine(text, TableDisplay::BidLineColour::Normal);
      if (s_.forehandLastChance) return Next::End;
      driver_.ui.table.setMessageLabel((s_.hearerSeat), "");
      s_.actingSeat = s_.hearerSeat;
      return Next::Continue;
    }
    playMomentSound(driver_, SoundMoment::prompt);
    if (v > s_.bidValue) {
      if (s_.talkBubblesOff == 0) {
        s_.bubbleSeat = kHumanSeat;
        driver_.ui.bidding.showTalkBubble(kHumanSeat,
                                          s_.text(kTextNotAValidBid) + std::to_string(nextValidBid(s_, v)) + "?");
        waitForTalkBubble(driver_);
      }
    } else {
      driver_.ui.table.setMessageLabel((kHumanSeat), s_.text(kTextBidTooLow));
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
    driver_.ui.kontra.offerKontra("Kontra");
    from = driver_.ui.loop.clock() + 1.0;
  }
  for (;;) {
    const double now = driver_.ui.loop.clock();
    if (now - from >= 1.7 * s_.displayDelay || now < stepStart || s_.anyRequest()) break;
    checkOrientation(driver_);
    yieldToWindows(driver_);
    driver_.ui.loop.sleepMs(10);
  }
}

Bidding::Next Bidding::endOfBidding() {
  if (s_.anyRequest()) return Next::End;
  checkOrientation(driver_);
  driver_.ui.bidding.placeBidMarker(0, false);
  driver_.ui.bidding.placeBidMarker(0, true);
  offerKontraToHuman(stepStart_);
  driver_.ui.bidding.closeBiddingPanel();
  if (s_.bidValue > 17) return Next::End;

  const bool forehandSilent = s_.bidHistory[1][forehand_] == 0;
  if (!s_.forehandLastChance && s_.bidRound == 2 && forehandSilent) {
    s_.forehandLastChance = true;
    s_.sayerSeat = forehand_;
    s_.actingSeat = forehand_;
    return Next::Continue;
  }
  driver_.ui.announcer.showScrollMessage(s_.text(kTextThrownIn));
  s_.bidValue = 0;
  return Next::End;
}

void Bidding::run() {
  start();
  if (s_.anyRequest()) return;
  for (;;) {
    stepStart_ = driver_.ui.loop.clock();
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
