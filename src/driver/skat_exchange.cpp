/*
 * Takes the hand from the winning bid to the first lead. declareGame sends a human declarer
 * through humanDeclares, which offers the skat, runs the discard loop and shows the declaration
 * dialog; the steps after that are shared with computer declarers. During the exchange a rank of 0
 * marks an empty slot, and the cards laid away wait in driver.progress until both are chosen.
 * Clicks, recalls and other requests arrive through fields of the game state, which the loops poll
 * and must clear themselves.
 */
#include "driver/skat_exchange.h"

#include "driver/card_check.h"
#include "driver/computer_declarer_call.h"
#include "driver/driver_sound.h"
#include "driver/kontra.h"
#include "driver/pauses.h"
#include "driver/requests.h"
#include "rules/hand_sort.h"
#include "rules/text_ids.h"
#include "rules/trump_coding.h"

namespace skat {

// Each slot has a rank and suit pair in dealtHands, so slot 3 is read from entries 6 and 7.
// Setting recallSkat is what makes the loop in humanDiscards forget the cards already laid away;
// restoring the slots alone would leave its count wrong.
void recallSkatCards(GameState& state) {
  for (int holder : {kHumanSeat, kSkatHolder}) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      state.handRank[slot][holder] = state.dealtHands[holder][2 * slot];
      state.handSuit[slot][holder] = state.dealtHands[holder][2 * slot + 1];
    }
  }
  state.recallSkat = true;
}

namespace {

// Finds the clicked card among the human's cards, then the skat's.
bool takeClickedCard(GameState& s, int& rank, int& suit) {
  for (int holder : {kHumanSeat, kSkatHolder}) {
    const int last = holder == kSkatHolder ? 2 : kSlots;
    for (int slot = 1; slot <= last; ++slot) {
      // The empty-slot test comes first, so a card already laid away cannot be found and taken a
      // second time.
      if (s.handRank[slot][holder] == 0 || cardNumberAt(s, holder, slot) != s.clickedCard) continue;
      rank = s.handRank[slot][holder];
      suit = s.handSuit[slot][holder];
      s.handRank[slot][holder] = 0;
      s.handSuit[slot][holder] = 0;
      return true;
    }
  }
  return false;
}

// An emptied slot is shown as 0, so this also serves after a recall, when both skat cards are
// back.
void showSkatFaceUp(Driver& driver) {
  const GameState& s = driver.state;
  for (int slot = 1; slot <= 2; ++slot)
    driver.ui.skat.showSkatCard(slot, s.handRank[slot][kSkatHolder] == 0 ? 0 : cardNumberAt(s, kSkatHolder, slot));
  driver.ui.table.setMessageLabel(kHumanSeat, s.text(kTextClickTwoCards));
}

// The human lays two of the twelve cards away by clicking them.
void humanDiscards(Driver& driver) {
  GameState& s = driver.state;
  s.tableMode = kModeSkatExchange;
  driver.ui.skat.buildSkatPocket();
  driver.ui.skat.setSkatMenuRecall(true);
  showSkatFaceUp(driver);
  driver.progress.discardRank = {};
  driver.progress.discardSuit = {};
  // Counts the card being chosen, 1 or 2. It advances only after a valid card has been taken, so
  // requests and stray clicks do not use up a choice.
  int k = 1;
  while (k <= 2) {
    driver.ui.flow.humanTurn(HumanTurn::Discard);
    while (s.clickedCard == 0 && !s.anyRequest() && !s.recallSkat) humanWaitPass(driver);
    // A click goes ahead of a waiting request: the request is served on a later pass, once
    // clickedCard is 0.
    if (s.clickedCard == 0 && s.anyRequest()) {
      serveRequests(driver, WaitPoint::SkatDiscard);
      continue;
    }
    // The slots were already refilled by recallSkatCards; here the pending click and both stored
    // discards are dropped and the choice starts again at the first card.
    if (s.recallSkat) {
      s.recallSkat = false;
      s.clickedCard = 0;
      driver.progress.discardRank = {};
      driver.progress.discardSuit = {};
      checkCardPlacement(driver, true);
      showSkatFaceUp(driver);
      k = 1;
      continue;
    }
    const int card = s.clickedCard;
    int rank = 0;
    int suit = 0;
    if (!takeClickedCard(s, rank, suit)) {
      s.clickedCard = 0;  // not one of the twelve: ignored
      continue;
    }
    driver.progress.discardRank[k] = rank;
    driver.progress.discardSuit[k] = suit;
    playMomentSound(driver, SoundMoment::cardToSkat);
    driver.ui.skat.dropIntoPocket(card);
    waitForAnimation(driver);
    // Cleared only if it still names this card, so a different card clicked during the animation
    // counts as the next choice.
    if (s.clickedCard == card) s.clickedCard = 0;
    ++k;
    checkCardPlacement(driver, true);
  }
  s.tableMode = kModePlaying;
  driver.ui.skat.hideSkatPocket();
  for (int slot = 1; slot <= 2; ++slot) driver.ui.skat.showSkatCard(slot, 0);
  driver.ui.skat.setSkatMenuRecall(false);
  yieldToWindows(driver);
  s.clickedCard = 0;

  // What is left of the skat joins the hand; the laid-away cards become the skat.
  for (int skatSlot = 1; skatSlot <= 2; ++skatSlot) {
    // The gaps in the hand match the skat cards left over: laying away one hand card and one skat
    // card leaves one of each. This must run before the discards are written, since they overwrite
    // both skat slots.
    if (s.handRank[skatSlot][kSkatHolder] == 0) continue;
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (s.handRank[slot][kHumanSeat] != 0) continue;
      s.handRank[slot][kHumanSeat] = s.handRank[skatSlot][kSkatHolder];
      s.handSuit[slot][kHumanSeat] = s.handSuit[skatSlot][kSkatHolder];
      break;
    }
  }
  for (int i = 1; i <= 2; ++i) {
    s.handRank[i][kSkatHolder] = driver.progress.discardRank[i];
    s.handSuit[i][kSkatHolder] = driver.progress.discardSuit[i];
  }
  checkCardPlacement(driver);
  driver.ui.table.redrawTable(RedrawMode::HandAndTrick, 1);
  driver.ui.table.setMessageLabel(kHumanSeat, "");
}

void humanDeclares(Driver& driver) {
  GameState& s = driver.state;
  s.recallSkat = false;
  s.clickedCard = 0;
  driver.ui.flow.humanTurn(HumanTurn::TakeSkat);
  const auto answer = driver.ui.dialogs.messageBox(NoticeIcon::Question, s.text(kTextSkatOrHand),
                                                   s.text(kTextPickUpSkat), GameDialogs::Buttons::YesNo);
  if (answer == GameDialogs::Answer::Yes) {
    driver.events.skatTaken(true);
    humanDiscards(driver);
  } else {
    driver.events.skatTaken(false);
    // Assigned rather than added, so playing Hand starts the declaration with no other flag set.
    s.gameFlags = kFlagHand;
  }
  driver.ui.flow.humanTurn(HumanTurn::Declare);
  driver.ui.dialogs.showDeclarationDialog();
  while (s.declarationPending) {
    // A request closed the dialog: serve it, then ask again.
    serveRequests(driver, WaitPoint::AfterComputerCard);
    if (!s.declarationPending) break;
    // Cleared before the dialog opens again, so the loop repeats only if another request sets it.
    s.declarationPending = false;
    driver.ui.dialogs.showDeclarationDialog();
  }
}

}  // namespace

void declareGame(Driver& driver) {
  GameState& s = driver.state;
  // Forehand leads the first trick, whoever declares.
  s.leaderSeat = forehandSeat(s);
  if (driver.humanAt(s.declarerSeat)) humanDeclares(driver);
  runComputerDeclarer(driver);  // codes every hand for the game; decides for a computer declarer
  checkCardPlacement(driver);
  driver.events.declared();

  driver.ui.dialogs.closeScoreTable();
  s.tableMode = kModePlaying;
  runKontraAndRe(driver);
  for (int seat = 1; seat <= kSeats; ++seat) sortHand(s, seat);
  // Comes after Kontra and Re and after the declaration is settled, because the stored value is
  // computed from the final state of the game.
  computeDeclaredValue(s);
  driver.ui.table.setMessageLabel(kHumanSeat, "");
  driver.ui.table.redrawTable(RedrawMode::Full, 1);
  for (int seat = 1; seat <= kSeats; ++seat) driver.ui.table.setTrickMarkVisible(seat, seat != s.sitOutSeat);
  // With ouvertDisplay 0 an Ouvert hand is laid open before the first card; the later moments for
  // 1 and 2 are handled during the trick play.
  if ((s.gameFlags & kFlagOuvert) != 0 && s.ouvertDisplay == 0)
    driver.ui.table.showOpenHand(s.declarerSeat, OpenHandRequest::layOpen());
}

}  // namespace skat
