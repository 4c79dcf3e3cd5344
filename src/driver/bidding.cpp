/*
 * Runs one deal's bidding as a loop of single steps: the acting seat bids, holds or passes, and
 * the step settles who acts next by changing the sayer, hearer and acting seats in the game state.
 * The first leg is middlehand against forehand, the second rearhand against whoever stayed in. An
 * End from a step is only a proposal, since endOfBidding can reopen the loop for a forehand that
 * has not spoken. declarerSeat follows the latest bid or yes, so it names the winner if anyone
 * bid. Once a request of the windows is set, the loop returns without the closing step.
 */
#include "driver/bidding.h"

#include <algorithm>
#include <string>
#include "driver/driver_sound.h"
#include "rules/text_ids.h"

#include "driver/orientation.h"
#include "driver/pauses.h"
#include "driver/ramsch.h"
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

// Lives for one bidding. The three seats stay fixed from construction, while the roles that change
// hands (sayer, hearer, acting seat) are kept in the game state.
class Bidding {
 public:
  Bidding(Driver& driver, int middlehand)
      : driver_(driver),
        state_(driver.state),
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
  GameState& state_;
  int middlehand_;
  int forehand_;
  int rearhand_;
  // Clock reading at the start of the current step. The pauses are measured from it, so time a
  // seat spends on its answer counts towards them.
  double stepStart_ = 0.0;
  // Handed to each computerBidLimit call, so it carries over from step to step and starts anew
  // with the next Bidding.
  BiddingMemo memo_;
};

void Bidding::start() {
  driver_.random.reseedFromClock();
  state_.bidHistory = {};
  state_.bidPlan = {};
  // 16 lies one raise below the lowest bid: adding 2 lands on 18, and a value still under 18 later
  // means that nobody has bid.
  state_.bidValue = 16;
  state_.forehandLastChance = false;
  // A higher bidStyle lowers the threshold: style 0 gives 38, style 3 gives 32.
  state_.bidThreshold = 38 - 2 * state_.bidStyle;
  state_.firstPassRound = 0;
  state_.bidRound = 0;
  state_.sayerSeat = middlehand_;
  state_.hearerSeat = forehand_;
  state_.actingSeat = state_.sayerSeat;
  moveMarkers();
  timedPause(driver_, 0.7);
}

void Bidding::moveMarkers() {
  driver_.ui.bidding.placeBidMarker(state_.sayerSeat, false);
  driver_.ui.bidding.placeBidMarker(state_.hearerSeat, true);
}

// A cell of the history holds one seat's answer in one round: the plain value for a bid, the value
// plus kBidSaidYes for a yes, kBidPassed for a pass. 0 means the seat was silent, which
// endOfBidding relies on.
void Bidding::recordBid(int seat, BidAction action, int value) {
  // The row is held to 0..kMaxBidRounds, so a very long bidding overwrites the last row instead of
  // running past it.
  const int round = state_.bidRound < 0 ? 0 : (state_.bidRound > kMaxBidRounds ? kMaxBidRounds : state_.bidRound);
  switch (action) {
    case BidAction::Bid: state_.bidHistory[round][seat] = value; break;
    case BidAction::Yes: state_.bidHistory[round][seat] = value + kBidSaidYes; break;
    case BidAction::Pass:
      // Only the first pass is kept. 0 can stand for "none yet" because the sayer has raised
      // bidRound to at least 1 before anyone can pass.
      if (state_.firstPassRound == 0) state_.firstPassRound = state_.bidRound;
      state_.bidHistory[round][seat] = kBidPassed;
      break;
  }
  driver_.events.bid(seat, action, value);
}

// A human without a standing limit counts as 0 here, so a computer sayer does not jump against
// that human (see sayerOffer).
int Bidding::hearerLimit() const {
  if (driver_.humanAt(state_.hearerSeat)) return state_.acceptUpToLimit;
  return state_.bidPlan[state_.hearerSeat].planLimit;
}

Bidding::Next Bidding::computerActs(int seat) {
  const bool isSayer = seat == state_.sayerSeat;
  // Only the sayer opens a new round; the hearer's answer goes into the same row of the history.
  if (isSayer) ++state_.bidRound;
  const BidLimit limit =
      driver_.expertAt(seat) ? driver_.expert->bidLimit(state_, seat) : computerBidLimit(state_, seat, memo_);
  if (limit.evaluation.handGame != 0 || limit.evaluation.skatGame != 0)
    state_.seatEvaluationScore[seat] = std::max(limit.evaluation.handScore, limit.evaluation.skatScore);
  const int L = limit.limit;

  if (isSayer) {
    const int c = sayerOffer(state_, L, hearerLimit());
    if (c == 0) return pass(seat, false);
    // The seat is declarer only for now: the next bid or yes from another seat replaces it.
    state_.declarerSeat = seat;
    state_.bidValue = c;
    recordBidPlan(state_, seat, limit);
    recordBid(seat, BidAction::Bid, c);
    say(driver_, seat, withBid(state_.text(kTextBids), c));
    driver_.ui.table.setBidLine(state_.playerNames[seat] + " " + withBid(state_.text(kTextBids), c),
                                TableDisplay::BidLineColour::Normal);
    driver_.ui.table.setMessageLabel((state_.hearerSeat), "");
    // In forehand's last chance no opponent is left to answer, so a single bid ends the bidding.
    if (state_.forehandLastChance) return Next::End;
    state_.actingSeat = state_.hearerSeat;
    return Next::Continue;
  }

  // A limit equal to the bid still holds: limit 24 says yes to 24 and passes at 27.
  if (L < state_.bidValue) return pass(seat, false);
  state_.declarerSeat = seat;
  recordBid(seat, BidAction::Yes, state_.bidValue);
  say(driver_, seat, withBid(state_.text(kTextHolds), state_.bidValue));
  recordBidPlan(state_, seat, limit);
  state_.actingSeat = state_.sayerSeat;
  return Next::Continue;
}

// Records the pass and settles who goes on. In the first leg rearhand becomes the sayer and the
// seat that stayed in hears; in the second leg, or in forehand's last chance, the pass ends the
// bidding. For example, when forehand passes at 20, middlehand becomes the hearer with its 20
// standing, and rearhand has to name more.
Bidding::Next Bidding::pass(int seat, bool humanPasses) {
  const bool isSayer = seat == state_.sayerSeat;
  recordBid(seat, BidAction::Pass, state_.bidValue);
  playPassClip(driver_, seat);
  std::string label;
  if (humanPasses) {
    // Below 18 there is no bid yet, so the label names no value.
    label = state_.bidValue < 18 ? state_.text(kTextHumanPasses)
                                 : withBid(state_.text(kTextHumanPassesAt), state_.bidValue);
    driver_.ui.table.setMessageLabel((seat), label);
    driver_.ui.bidding.closeBiddingPanel();
  } else {
    if (isSayer)
      label = state_.bidValue < 18 ? state_.text(kTextPass) : withBid(state_.text(kTextPassesAfter), state_.bidValue);
    else
      label = withBid(state_.text(kTextPassesAt), state_.bidValue);
    say(driver_, seat, label);
    if (isSayer) pauseUntil(driver_, stepStart_, 2 * state_.displayDelay);
  }

  if (state_.forehandLastChance) return Next::End;
  if (state_.sayerSeat == middlehand_) {
    if (isSayer) {
      // Middlehand is out: rearhand says to forehand.
      state_.sayerSeat = rearhand_;
    } else {
      // Forehand is out: rearhand says to middlehand.
      state_.hearerSeat = middlehand_;
      state_.sayerSeat = rearhand_;
    }
    moveMarkers();
    state_.actingSeat = state_.sayerSeat;
    return Next::Continue;
  }
  if (!isSayer && !humanPasses) {
    // The hearer gives up to rearhand, who has won the bidding.
    driver_.ui.announcer.showScrollMessage(state_.playerNames[state_.declarerSeat] +
                                           state_.seatVerb(state_.declarerSeat) + state_.text(kTextWonBiddingAt) +
                                           std::to_string(state_.bidValue));
  }
  return Next::End;
}

// Repeats until the human gives a usable answer or a request comes in. The answer arrives packed
// in bidPanelAnswer, from the panel or from the standing limit, and both kinds go through the same
// handling after the wait.
Bidding::Next Bidding::humanActs() {
  const bool isSayer = state_.sayerSeat == kHumanSeat;
  int bidScroll = state_.bidValue > 189 ? 192 : nextValidBid(state_, state_.bidValue + 2);
  for (;;) {
    // Cleared for each try, or the wait below would take the previous answer again at once.
    state_.bidPanelAnswer = 0;
    if (isSayer) ++state_.bidRound;
    BiddingWindows::PanelSetup panel;
    panel.humanIsSayer = isSayer;
    panel.bidScroll = bidScroll;
    panel.acceptRowVisible = !state_.forehandLastChance && (state_.sizeBits & kSizeHideAcceptUpTo) == 0;
    panel.acceptButtonCaption = state_.text(isSayer ? kTextBidUpTo : kTextHoldUpTo);

    // The human's standing limit answers for the human while it covers the
    // bid. As sayer it offers only bids the human could offer by hand (at
    // most 120) and never beyond the limit itself.
    auto autoAnswer = [&]() -> int {
      const int limit = state_.acceptUpToLimit;
      if (limit == 0) return 0;
      if (isSayer) {
        if (state_.bidValue >= limit) return 0;
        int v = nextValidBid(state_, state_.bidValue + 1);
        if (v > limit || v > 120) return 0;
        // Both limits must lie at least 8 above the next bid before it jumps: at 18 with limits of
        // 40, v is 20 and the jump goes to 23.
        if (limit - v > 7 && state_.bidPlan[state_.hearerSeat].planLimit - v > 7) {
          const int jump = nextValidBid(state_, v + 3);
          if (jump <= limit && jump <= 120) v = jump;
        }
        return BidPanelAnswer::offer(v).packed();
      }
      if (state_.bidValue > limit) return 0;
      return BidPanelAnswer::yes(state_.bidValue).packed();
    };

    if (autoAnswer() == 0) {
      // A limit that cannot answer this bid is dropped for good, so it does not speak up again
      // later in the bidding.
      state_.acceptUpToLimit = 0;
      driver_.ui.bidding.showBiddingPanel(panel);
      driver_.ui.flow.humanTurn(HumanTurn::Bid);
    }
    while (BidPanelAnswer::fromPacked(state_.bidPanelAnswer).empty()) {
      // A request ends the step with no answer recorded, and run then returns before endOfBidding.
      if (state_.anyRequest()) {
        for (int seat = 1; seat <= 4; ++seat) driver_.ui.table.setMessageLabel(seat, "");
        driver_.ui.bidding.closeBiddingPanel();
        return Next::End;
      }
      checkOrientation(driver_);
      // Asked again on each turn of the wait, because the human may set a limit while the panel is
      // open.
      if (const int answer = autoAnswer(); answer != 0) {
        driver_.ui.bidding.closeBiddingPanel();
        state_.bidPanelAnswer = answer;
        const std::string text = withBid(state_.text(kTextAutomatic), BidPanelAnswer::fromPacked(answer).value());
        driver_.ui.table.setMessageLabel((kHumanSeat), text);
        if (state_.talkBubblesOff == 0) {
          state_.bubbleSeat = kHumanSeat;
          driver_.ui.bidding.showTalkBubble(kHumanSeat, text);
          waitForTalkBubble(driver_);
        }
        break;
      }
      yieldToWindows(driver_);
      driver_.ui.loop.sleepMs(10);
    }

    const BidPanelAnswer answer = BidPanelAnswer::fromPacked(state_.bidPanelAnswer);
    const int v = answer.value();
    if (answer.action() == PanelAction::Pass) return pass(kHumanSeat, true);
    if (answer.action() == PanelAction::Yes) {
      state_.declarerSeat = kHumanSeat;
      recordBid(kHumanSeat, BidAction::Yes, state_.bidValue);
      const std::string text = withBid(state_.text(kTextHumanHolds), state_.bidValue);
      driver_.ui.table.setMessageLabel((kHumanSeat), text);
      driver_.ui.table.setBidLine(text, TableDisplay::BidLineColour::Normal);
      driver_.ui.bidding.closeBiddingPanel();
      if (state_.forehandLastChance) return Next::End;
      driver_.ui.table.setMessageLabel((state_.sayerSeat), "");
      state_.actingSeat = state_.sayerSeat;
      return Next::Continue;
    }

    // An offer.
    driver_.ui.bidding.closeBiddingPanel();
    if (v > state_.bidValue && v > 120) {
      driver_.ui.table.setMessageLabel((kHumanSeat), state_.text(kTextBidAbove120));
      bidScroll = v;
      continue;
    }
    if (v > state_.bidValue && nextValidBid(state_, v) == v) {
      state_.declarerSeat = kHumanSeat;
      state_.bidValue = v;
      recordBid(kHumanSeat, BidAction::Bid, v);
      const std::string text = withBid(state_.text(kTextHumanBids), v);
      driver_.ui.table.setMessageLabel((kHumanSeat), text);
      driver_.ui.table.setBidLine(text, TableDisplay::BidLineColour::Normal);
      if (state_.forehandLastChance) return Next::End;
      driver_.ui.table.setMessageLabel((state_.hearerSeat), "");
      state_.actingSeat = state_.hearerSeat;
      return Next::Continue;
    }
    playMomentSound(driver_, SoundMoment::prompt);
    // High enough but not on the list of bids: at 24, an offer of 25 is answered by suggesting 27.
    if (v > state_.bidValue) {
      if (state_.talkBubblesOff == 0) {
        state_.bubbleSeat = kHumanSeat;
        driver_.ui.bidding.showTalkBubble(
            kHumanSeat, state_.text(kTextNotAValidBid) + std::to_string(nextValidBid(state_, v)) + "?");
        waitForTalkBubble(driver_);
      }
    } else {
      driver_.ui.table.setMessageLabel((kHumanSeat), state_.text(kTextBidTooLow));
    }
    bidScroll = nextValidBid(state_, state_.bidValue + 2);
    // The top of the loop counts the round again for a sayer, so the count of this rejected offer
    // is taken back.
    if (isSayer) --state_.bidRound;
  }
}

// Leaves the human time to say Kontra against another seat's game. The wait of 1.7 * displayDelay
// counts from the step's start, or from 1.0 after an offer: with displayDelay 2 it ends 3.4 after
// the step began, or 4.4 after the offer. A request, or a clock that has fallen behind the step's
// start, ends it early.
void Bidding::offerKontraToHuman(double stepStart) {
  const bool offer = driver_.humanAt(kHumanSeat) && state_.kontraState == 1 && state_.declarerSeat != 0 &&
                     state_.declarerSeat != kHumanSeat && state_.sitOutSeat != kHumanSeat && state_.bidValue > 17;
  double from = stepStart;
  if (offer) {
    driver_.ui.kontra.offerKontra("Kontra");
    from = driver_.ui.loop.clock() + 1.0;
  }
  for (;;) {
    const double now = driver_.ui.loop.clock();
    if (now - from >= 1.7 * state_.displayDelay || now < stepStart || state_.anyRequest()) break;
    checkOrientation(driver_);
    yieldToWindows(driver_);
    driver_.ui.loop.sleepMs(10);
  }
}

// Closes the bidding, or returns Continue in the one case where forehand still has to be asked.
Bidding::Next Bidding::endOfBidding() {
  if (state_.anyRequest()) return Next::End;
  checkOrientation(driver_);
  driver_.ui.bidding.placeBidMarker(0, false);
  driver_.ui.bidding.placeBidMarker(0, true);
  offerKontraToHuman(stepStart_);
  driver_.ui.bidding.closeBiddingPanel();
  if (state_.bidValue > 17) return Next::End;

  // Middlehand passed in round 1 and rearhand in round 2, so forehand has had no bid to answer. It
  // now becomes the sayer and may bid alone; forehandLastChance keeps this from being offered
  // twice.
  const bool forehandSilent = state_.bidHistory[1][forehand_] == 0;
  if (!state_.forehandLastChance && state_.bidRound == 2 && forehandSilent) {
    state_.forehandLastChance = true;
    state_.sayerSeat = forehand_;
    state_.actingSeat = forehand_;
    return Next::Continue;
  }
  driver_.ui.announcer.showScrollMessage(state_.text(ramschFollows(state_) ? kTextRamschFollows : kTextThrownIn));
  state_.bidValue = 0;
  return Next::End;
}

void Bidding::run() {
  start();
  if (state_.anyRequest()) return;
  for (;;) {
    stepStart_ = driver_.ui.loop.clock();
    const int seat = state_.actingSeat;
    const Next next = driver_.humanAt(seat) ? humanActs() : computerActs(seat);
    if (state_.anyRequest()) return;
    checkOrientation(driver_);
    pauseUntil(driver_, stepStart_, 2 * state_.displayDelay);
    if (next == Next::End && endOfBidding() == Next::End) return;
  }
}

}  // namespace

// At 22 the normal offer is 24; a limit of 23 falls short of it, so 23 is named. At 18 the normal
// offer is 20; limits of 30 and 28 both leave at least 8 above it, so the offer becomes 22.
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

// The destructor clears biddingInProgress, so the flag falls on each way out, an exception
// included.
void runBidding(Driver& driver, int middlehand) {
  struct InProgress {
    GameState& state;
    explicit InProgress(GameState& s) : state(s) { state.biddingInProgress = true; }
    ~InProgress() { state.biddingInProgress = false; }
  } inProgress(driver.state);
  Bidding(driver, middlehand).run();
}

}  // namespace skat
