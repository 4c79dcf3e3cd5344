#include "driver/trick_play.h"

#include "driver/card_check.h"
#include "driver/driver_sound.h"
#include "driver/orientation.h"
#include "driver/pauses.h"
#include "driver/requests.h"
#include "driver/settlement.h"
#include "players/card_memory_update.h"
#include "players/computer_card.h"
#include "rules/played_cards.h"
#include "rules/text_ids.h"
#include "rules/trick_rules.h"
#include "rules/trump_coding.h"
#include "search/expert_players.h"

namespace skat {

namespace {

class TrickPlay {
 public:
  explicit TrickPlay(Driver& driver) : driver_(driver), s_(driver.state), d_(driver.d) {}
  void run();

 private:
  bool ouvert() const { return (s_.gameFlags & kFlagOuvert) != 0; }
  bool nullOuvert() const { return s_.kind() == kKindNullOuvert; }
  void startTrick();
  void computerPlays(int seat);
  void humanPlays();
  void recordCard(int seat, int slot);
  // Returns true when the hand goes on.
  bool completeTrick();
  void layDeclarerOpen() { driver_.ui.table.showOpenHand(s_.declarerSeat, OpenHandRequest::layOpen()); }

  Driver& driver_;
  GameState& s_;
  DriverState& d_;
};

void TrickPlay::startTrick() {
  d_.trickPosition = 1;
  s_.trickLeader[s_.trickNumber] = s_.leaderSeat;
  if (s_.leaderSeat != kHumanSeat) s_.clickedCard = 0;
  // In Grand and Null, once the declarer has led, the card play no longer
  // looks for trump leads.
  const bool jacksOrNoTrumps = s_.trumpSuit == 0 || s_.trumpSuit == kGrandTrumps;
  if (jacksOrNoTrumps && s_.declarerSeat != 0 && s_.firstLedSuit[s_.declarerSeat] != 0 && s_.trumpLeads < 5)
    s_.trumpLeads = 5;
}

void TrickPlay::recordCard(int seat, int slot) {
  const int rank = s_.handRank[slot][seat];
  const int suit = s_.handSuit[slot][seat];
  if (d_.trickPosition == 1) {
    s_.ledSuit = suit;
    s_.bestRank = rank;
    s_.bestSuit = suit;
  } else if (beatsBestCard(rank, suit, s_.bestRank, s_.bestSuit, s_.trumpSuit)) {
    s_.bestRank = rank;
    s_.bestSuit = suit;
  }
  s_.playedSuit[s_.trickNumber][seat] = suit;
  s_.playedRank[s_.trickNumber][seat] = rank;
  driver_.events.cardPlayed(seat, cardNumber(s_, rank, suit));
  s_.handSuit[slot][seat] = rank * 10 + suit;
  s_.handRank[slot][seat] = 0;
  s_.cardMirror.cardPlayed(seat, rank, suit);
}

void TrickPlay::computerPlays(int seat) {
  const bool firstCardOfHand = s_.trickNumber == 1 && d_.trickPosition == 1;
  if (!s_.isNullGame() && ouvert()) {
    const bool open = s_.ouvertDisplay == 0 || (s_.ouvertDisplay == 1 && !firstCardOfHand) ||
                      (s_.ouvertDisplay == 2 && s_.trickNumber > 1);
    if (open) layDeclarerOpen();
  }
  d_.chosenSlot = driver_.expertAt(seat) ? driver_.expert->chooseCard(s_, seat)
                                         : chooseComputerCard(s_, driver_.random, seat, d_.trickPosition);
  if (nullOuvert()) {
    if (seat == s_.declarerSeat && s_.trickNumber > 1) {
      driver_.ui.table.showOpenHand(seat, OpenHandRequest::playSlot(d_.chosenSlot));
      waitForAnimation(driver_);
    }
    if (s_.ouvertDisplay == 1 && firstCardOfHand) layDeclarerOpen();
  }

  if (s_.loadRequested) serveRequests(driver_, WaitPoint::AfterComputerCard);
  if (s_.declarationPending) {
    s_.declarationPending = false;
    driver_.ui.dialogs.showDeclarationDialog();
  }
  serveRequests(driver_, WaitPoint::AfterComputerCard);
  checkOrientation(driver_);

  recordCard(seat, d_.chosenSlot);
  driver_.ui.table.setTrickMarkVisible(seat, false);
  driver_.ui.table.showCardAtTrickPlace(
      seat, cardNumber(s_, s_.playedRank[s_.trickNumber][seat], s_.playedSuit[s_.trickNumber][seat]));
  timedPause(driver_, 0.5);
}

void TrickPlay::humanPlays() {
  const bool leading = d_.trickPosition == 1;
  driver_.ui.table.setMessageLabel(kHumanSeat, s_.text(leading ? kTextYourLead : kTextYourTurn));
  if (s_.trickNumber == kTricks) {
    for (int slot = 1; slot <= kSlots; ++slot)
      if (s_.handRank[slot][kHumanSeat] != 0) s_.clickedCard = cardNumberAt(s_, kHumanSeat, slot);
  }
  for (;;) {
    driver_.ui.flow.humanTurn(HumanTurn::PlayCard);
    while (s_.clickedCard == 0 && !s_.anyRequest()) humanWaitPass(driver_);
    if (s_.clickedCard == 0) {
      // A request (a cancelled load, a main-menu visit) is served, then the
      // human is asked again.
      serveRequests(driver_, WaitPoint::HumanCard);
      continue;
    }
    s_.cardInputLocked = true;
    int slot = 0;
    for (int candidate = 1; candidate <= kSlots && slot == 0; ++candidate)
      if (s_.handRank[candidate][kHumanSeat] != 0 && cardNumberAt(s_, kHumanSeat, candidate) == s_.clickedCard)
        slot = candidate;
    if (slot == 0) {
      s_.clickedCard = 0;
      s_.cardInputLocked = false;
      continue;
    }
    if (!isLegalPlay(s_, kHumanSeat, slot, leading)) {
      driver_.ui.table.setMessageLabel(kHumanSeat, s_.text(kTextMustFollowSuit));
      playMomentSound(driver_, SoundMoment::rebuke);
      s_.clickedCard = 0;
      s_.cardInputLocked = false;
      continue;
    }
    const int card = s_.clickedCard;
    recordCard(kHumanSeat, slot);
    driver_.ui.table.setTrickMarkVisible(kHumanSeat, false);
    driver_.ui.table.moveHumanCardToTrick(card);
    waitForAnimation(driver_);
    s_.clickedCard = 0;
    s_.cardInputLocked = false;
    driver_.ui.table.setMessageLabel(kHumanSeat, "");
    if (ouvert() && s_.ouvertDisplay == 1 && s_.trickNumber == 1 && leading) layDeclarerOpen();
    return;
  }
}

bool TrickPlay::completeTrick() {
  double pauseStart = driver_.ui.loop.clock();
  const int winner = trickWinner(s_, s_.trickNumber, s_.bestRank, s_.bestSuit);
  noteTrickComplete(s_, s_.trickNumber, winner);
  driver_.ui.table.setMessageLabel(kHumanSeat,
                                   s_.playerNames[winner] + s_.seatVerb(winner) + s_.text(kTextWonTheTrick));
  ++s_.tricksWon[winner];
  if (winner == s_.declarerSeat) ++s_.declarerTricks;
  const int leader = s_.trickLeader[s_.trickNumber];
  if (s_.firstLedSuit[leader] == 0) s_.firstLedSuit[leader] = s_.ledSuit;
  if (s_.trumpSuit != 0 && s_.ledSuit == s_.trumpSuit) ++s_.trumpLeads;
  s_.leaderSeat = winner;
  d_.turnSeat = winner - 1;
  s_.trickLeader[s_.trickNumber + 1] = winner;
  driver_.events.trickWon(s_.trickNumber, winner);

  const bool goesOn = s_.trickNumber < kTricks && !(s_.isNullGame() && winner == s_.declarerSeat);
  if (!goesOn) {
    const int spitzeRank = s_.trumpSuit == kGrandTrumps ? kCodedDiamondJack : kSeven;
    s_.spitzeWon = !s_.isNullGame() && (s_.gameFlags & kFlagSpitze) != 0 && s_.bestSuit == s_.trumpSuit &&
                   s_.bestRank == spitzeRank;
    settleHand(driver_);
    pauseUntil(driver_, pauseStart, 1.5 * s_.displayDelay);
    s_.nullSettled = false;
  }
  pauseStart = driver_.ui.loop.clock();
  if (goesOn) playMomentSound(driver_, SoundMoment::trickGathered);
  timedPause(driver_, 1.5);
  if (nullOuvert()) layDeclarerOpen();
  if (goesOn) {
    driver_.ui.table.redrawTable(RedrawMode::HideTrick, 1);
    ++s_.trickNumber;
    driver_.ui.table.clearTrickPlaces();
    s_.clickedCard = 0;
    return true;
  }
  ++s_.trickNumber;
  if (s_.trickNumber < kTricks + 1) {
    s_.endedEarly = 1;
  } else {
    s_.trickNumber = kTricks;
    s_.endedEarly = 0;
  }
  return false;
}

void TrickPlay::run() {
  d_.turnSeat = previousPlayingSeat(s_, s_.leaderSeat);
  s_.clickedCard = 0;
  s_.trickNumber = 1;
  s_.trumpLeads = 0;
  s_.spitzeWon = false;
  if (s_.isNullGame())
    for (int slot = 7; slot <= kSlots; ++slot) s_.handSuit[slot][kSkatHolder] = 0;
  // The card masks follow the play until the hand ends, however it ends.
  struct MirrorGuard {
    GameState& state;
    ~MirrorGuard() { state.cardMirror.drop(); }
  } mirrorGuard{s_};
  for (;;) {
    startTrick();
    for (;;) {
      d_.turnSeat = nextPlayingSeat(s_, d_.turnSeat);
      if (!s_.cardMirror.valid()) startCardMirror(s_);
      if (d_.turnSeat != 1 && driver_.ui.table.messageLabelStartsWith(kHumanSeat, "Play J"))
        driver_.ui.table.setMessageLabel(kHumanSeat, "");
      if (driver_.humanAt(d_.turnSeat))
        humanPlays();
      else
        computerPlays(d_.turnSeat);
      noteCardPlayed(s_, d_.turnSeat, s_.trickNumber);
      checkCardPlacement(driver_);
      if (d_.trickPosition < 3) {
        ++d_.trickPosition;
        continue;
      }
      break;
    }
    if (!completeTrick()) return;
  }
}

}  // namespace

void playTricks(Driver& driver) { TrickPlay(driver).run(); }

}  // namespace skat
