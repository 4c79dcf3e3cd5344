/*
 * Plays a hand trick by trick until it is decided, then has it settled. TrickPlay::run steps round
 * the playing seats, lets the human or the computer choose a card, and hands each full trick to
 * completeTrick, which names the next leader or ends the hand. Both kinds of player go through
 * recordCard, which keeps the best card so far, the played cards and the card mirror in step.
 * Progress lives in the shared game and driver state, so the requests served between cards see the
 * current position.
 */
#include "driver/trick_play.h"

#include "driver/card_check.h"
#include "driver/driver_sound.h"
#include "driver/orientation.h"
#include "driver/pauses.h"
#include "driver/requests.h"
#include "driver/settlement.h"
#include "players/card_memory_update.h"
#include "players/computer_card.h"
#include "players/ramsch_play.h"
#include "rules/played_cards.h"
#include "rules/text_ids.h"
#include "rules/trick_rules.h"
#include "rules/trump_coding.h"
#include "search/expert_players.h"

namespace skat {

namespace {

class TrickPlay {
 public:
  explicit TrickPlay(Driver& driver) : driver_(driver), state_(driver.state), progress_(driver.progress) {}
  void run();

 private:
  bool ouvert() const { return (state_.gameFlags & kFlagOuvert) != 0; }
  bool nullOuvert() const { return state_.kind() == kKindNullOuvert; }
  void startTrick();
  void computerPlays(int seat);
  void humanPlays();
  void recordCard(int seat, int slot);
  // Returns true when the hand goes on.
  bool completeTrick();
  void layDeclarerOpen() { driver_.ui.table.showOpenHand(state_.declarerSeat, OpenHandRequest::layOpen()); }

  Driver& driver_;
  GameState& state_;
  DriverState& progress_;
};

void TrickPlay::startTrick() {
  progress_.trickPosition = 1;
  state_.trickLeader[state_.trickNumber] = state_.leaderSeat;
  if (state_.leaderSeat != kHumanSeat) state_.clickedCard = 0;
  // In Grand and Null, once the declarer has led, the card play no longer
  // looks for trump leads.
  const bool jacksOrNoTrumps = state_.trumpSuit == 0 || state_.trumpSuit == kGrandTrumps;
  // firstLedSuit is filled in when a trick is completed, so this takes effect from the trick after
  // the declarer's first lead. A count already at 5 or more is left alone.
  if (jacksOrNoTrumps && state_.declarerSeat != 0 && state_.firstLedSuit[state_.declarerSeat] != 0 &&
      state_.trumpLeads < 5)
    state_.trumpLeads = 5;
}

// Moves the card from the hand to the trick. The first card sets the led suit and is the best by
// default; a later one replaces it only if it beats it, so after three cards bestRank and bestSuit
// belong to the winning card.
void TrickPlay::recordCard(int seat, int slot) {
  const int rank = state_.handRank[slot][seat];
  const int suit = state_.handSuit[slot][seat];
  if (progress_.trickPosition == 1) {
    state_.ledSuit = suit;
    state_.bestRank = rank;
    state_.bestSuit = suit;
  } else if (beatsBestCard(rank, suit, state_.bestRank, state_.bestSuit, state_.trumpSuit)) {
    state_.bestRank = rank;
    state_.bestSuit = suit;
  }
  state_.playedSuit[state_.trickNumber][seat] = suit;
  state_.playedRank[state_.trickNumber][seat] = rank;
  driver_.events.cardPlayed(seat, cardNumber(state_, rank, suit));
  // A rank of 0 empties the slot, while the suit field keeps the whole card as rank times 10 plus
  // suit: rank 7 of suit 2 becomes 72. Code that reads handSuit must check the rank first.
  state_.handSuit[slot][seat] = rank * 10 + suit;
  state_.handRank[slot][seat] = 0;
  state_.cardMirror.cardPlayed(seat, rank, suit);
}

void TrickPlay::computerPlays(int seat) {
  const bool firstCardOfHand = state_.trickNumber == 1 && progress_.trickPosition == 1;
  if (!state_.isNullGame() && ouvert()) {
    // When an Ouvert suit game or Grand is laid open: 0 from the start, 1 once the first card of
    // the hand is out, 2 from the second trick. It is done before the computer chooses its card.
    const bool open = state_.ouvertDisplay == 0 || (state_.ouvertDisplay == 1 && !firstCardOfHand) ||
                      (state_.ouvertDisplay == 2 && state_.trickNumber > 1);
    if (open) layDeclarerOpen();
  }
  // In a Ramsch the Expert seats play by the Standard rules for now.
  if (state_.isRamsch())
    progress_.chosenSlot = chooseRamschCard(state_, seat, progress_.trickPosition);
  else
    progress_.chosenSlot = driver_.expertAt(seat)
                               ? driver_.expert->chooseCard(state_, seat)
                               : chooseComputerCard(state_, driver_.random, seat, progress_.trickPosition);
  // Null Ouvert has its own display: after the first trick the declarer's card is played out of
  // the open hand, and with ouvertDisplay 1 the hand is laid open as soon as the first card has
  // been chosen.
  if (nullOuvert()) {
    if (seat == state_.declarerSeat && state_.trickNumber > 1) {
      driver_.ui.table.showOpenHand(seat, OpenHandRequest::playSlot(progress_.chosenSlot));
      waitForAnimation(driver_);
    }
    if (state_.ouvertDisplay == 1 && firstCardOfHand) layDeclarerOpen();
  }

  if (state_.loadRequested) serveRequests(driver_, WaitPoint::AfterComputerCard);
  if (state_.declarationPending) {
    state_.declarationPending = false;
    driver_.ui.dialogs.showDeclarationDialog();
  }
  // Requests are served while the chosen card is still in the hand; recordCard must stay below, or
  // a request would meet a card recorded but not yet shown on the table.
  serveRequests(driver_, WaitPoint::AfterComputerCard);
  checkOrientation(driver_);

  recordCard(seat, progress_.chosenSlot);
  driver_.ui.table.setTrickMarkVisible(seat, false);
  driver_.ui.table.showCardAtTrickPlace(seat, cardNumber(state_, state_.playedRank[state_.trickNumber][seat],
                                                         state_.playedSuit[state_.trickNumber][seat]));
  timedPause(driver_, 0.5);
}

void TrickPlay::humanPlays() {
  const bool leading = progress_.trickPosition == 1;
  driver_.ui.table.setMessageLabel(kHumanSeat, state_.text(leading ? kTextYourLead : kTextYourTurn));
  // The last card needs no choice: it is entered as if clicked, so the loop below goes straight on
  // to play it.
  if (state_.trickNumber == kTricks) {
    for (int slot = 1; slot <= kSlots; ++slot)
      if (state_.handRank[slot][kHumanSeat] != 0) state_.clickedCard = cardNumberAt(state_, kHumanSeat, slot);
  }
  for (;;) {
    driver_.ui.flow.humanTurn(HumanTurn::PlayCard);
    while (state_.clickedCard == 0 && !state_.anyRequest()) humanWaitPass(driver_);
    if (state_.clickedCard == 0) {
      // A request (a cancelled load, a main-menu visit) is served, then the
      // human is asked again.
      serveRequests(driver_, WaitPoint::HumanCard);
      continue;
    }
    // Held from here until the card lies in the trick or is refused. Each way out of this stretch
    // has to release it, or the human could no longer choose a card.
    state_.cardInputLocked = true;
    int slot = 0;
    for (int candidate = 1; candidate <= kSlots && slot == 0; ++candidate)
      if (state_.handRank[candidate][kHumanSeat] != 0 &&
          cardNumberAt(state_, kHumanSeat, candidate) == state_.clickedCard)
        slot = candidate;
    // The click named no card in the hand, so it is dropped and the human is asked again.
    if (slot == 0) {
      state_.clickedCard = 0;
      state_.cardInputLocked = false;
      continue;
    }
    // A refused card has not been recorded yet, so clearing the click and the lock is enough to
    // ask again.
    if (!isLegalPlay(state_, kHumanSeat, slot, leading)) {
      driver_.ui.table.setMessageLabel(kHumanSeat, state_.text(kTextMustFollowSuit));
      playMomentSound(driver_, SoundMoment::rebuke);
      state_.clickedCard = 0;
      state_.cardInputLocked = false;
      continue;
    }
    const int card = state_.clickedCard;
    recordCard(kHumanSeat, slot);
    driver_.ui.table.setTrickMarkVisible(kHumanSeat, false);
    driver_.ui.table.moveHumanCardToTrick(card);
    waitForAnimation(driver_);
    state_.clickedCard = 0;
    state_.cardInputLocked = false;
    driver_.ui.table.setMessageLabel(kHumanSeat, "");
    // Covers the human leading the first trick; when a computer leads it, computerPlays lays the
    // hand open.
    if (ouvert() && state_.ouvertDisplay == 1 && state_.trickNumber == 1 && leading) layDeclarerOpen();
    return;
  }
}

// Books the trick for its winner, then either prepares the next trick or settles the hand.
bool TrickPlay::completeTrick() {
  double pauseStart = driver_.ui.loop.clock();
  const int winner = trickWinner(state_, state_.trickNumber, state_.bestRank, state_.bestSuit);
  noteTrickComplete(state_, state_.trickNumber, winner);
  driver_.ui.table.setMessageLabel(
      kHumanSeat, state_.playerNames[winner] + state_.seatVerb(winner) + state_.text(kTextWonTheTrick));
  ++state_.tricksWon[winner];
  if (winner == state_.declarerSeat) ++state_.declarerTricks;
  const int leader = state_.trickLeader[state_.trickNumber];
  if (state_.firstLedSuit[leader] == 0) state_.firstLedSuit[leader] = state_.ledSuit;
  if (state_.trumpSuit != 0 && state_.ledSuit == state_.trumpSuit) ++state_.trumpLeads;
  state_.leaderSeat = winner;
  // One seat before the winner, because run steps forward before each card: a winner at seat 3
  // gives 2, and the next step reaches 3.
  progress_.turnSeat = winner - 1;
  state_.trickLeader[state_.trickNumber + 1] = winner;
  driver_.events.trickWon(state_.trickNumber, winner);

  // A Null game is lost with the declarer's first trick, so it stops there; other games run to the
  // last trick.
  const bool goesOn = state_.trickNumber < kTricks && !(state_.isNullGame() && winner == state_.declarerSeat);
  if (!goesOn) {
    // Spitze asks for the last trick to be won with the lowest trump, the diamond jack at Grand
    // and the seven of trumps otherwise. It must be known before settleHand, which passes it on to
    // the scoring.
    const int spitzeRank = state_.trumpSuit == kGrandTrumps ? kCodedDiamondJack : kSeven;
    state_.spitzeWon = !state_.isNullGame() && (state_.gameFlags & kFlagSpitze) != 0 &&
                       state_.bestSuit == state_.trumpSuit && state_.bestRank == spitzeRank;
    settleHand(driver_);
    // Counted from the start of completeTrick, so time spent on settling is part of the wait.
    pauseUntil(driver_, pauseStart, 1.5 * state_.displayDelay);
    state_.nullSettled = false;
  }
  pauseStart = driver_.ui.loop.clock();
  if (goesOn) playMomentSound(driver_, SoundMoment::trickGathered);
  timedPause(driver_, 1.5);
  if (nullOuvert()) layDeclarerOpen();
  if (goesOn) {
    driver_.ui.table.redrawTable(RedrawMode::HideTrick, 1);
    ++state_.trickNumber;
    driver_.ui.table.clearTrickPlaces();
    state_.clickedCard = 0;
    return true;
  }
  ++state_.trickNumber;
  // A Null lost in trick 4 leaves the counter at 5 and marks an early end; after a full hand it is
  // set back to kTricks, so it does not stay past the last trick.
  if (state_.trickNumber < kTricks + 1) {
    state_.endedEarly = 1;
  } else {
    state_.trickNumber = kTricks;
    state_.endedEarly = 0;
  }
  return false;
}

void TrickPlay::run() {
  // One place before the leader, for the same step forward that begins each turn.
  progress_.turnSeat = previousPlayingSeat(state_, state_.leaderSeat);
  state_.clickedCard = 0;
  state_.trickNumber = 1;
  state_.trumpLeads = 0;
  state_.spitzeWon = false;
  if (state_.isNullGame())
    for (int slot = 7; slot <= kSlots; ++slot) state_.handSuit[slot][kSkatHolder] = 0;
  // The card masks follow the play until the hand ends, however it ends.
  struct MirrorGuard {
    GameState& state;
    ~MirrorGuard() { state.cardMirror.drop(); }
  } mirrorGuard{state_};
  for (;;) {
    startTrick();
    for (;;) {
      progress_.turnSeat = nextPlayingSeat(state_, progress_.turnSeat);
      // Checked at every turn rather than once, so masks that have become invalid during the hand
      // are built again before a player needs them.
      if (!state_.cardMirror.valid()) startCardMirror(state_);
      if (progress_.turnSeat != 1 && driver_.ui.table.messageLabelStartsWith(kHumanSeat, "Play J"))
        driver_.ui.table.setMessageLabel(kHumanSeat, "");
      if (driver_.humanAt(progress_.turnSeat))
        humanPlays();
      else
        computerPlays(progress_.turnSeat);
      noteCardPlayed(state_, progress_.turnSeat, state_.trickNumber);
      checkCardPlacement(driver_);
      // A trick has three cards even with four players, as the seat that sits out is passed over.
      if (progress_.trickPosition < 3) {
        ++progress_.trickPosition;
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
