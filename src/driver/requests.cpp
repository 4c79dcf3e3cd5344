/*
 * Answers what the windows asked for, at points where the driver can stop. serveRequests passes a
 * load to loadHand and an abort to abortHand, both of which can leave by throwing DealInterrupted,
 * and only then looks at the main menu. For that reason the resume and abort points are stored
 * before those calls. Each request flag is cleared by the routine that serves it.
 */
#include "driver/requests.h"

#include "driver/deal.h"
#include "driver/driver_sound.h"
#include "driver/load_hand.h"
#include "driver/orientation.h"
#include "driver/pauses.h"
#include "rules/text_ids.h"
#include "rules/trump_coding.h"

namespace skat {

AfterRequests serveRequests(Driver& driver, WaitPoint point) {
  GameState& s = driver.state;
  AfterRequests after = AfterRequests::Continue;
  if (s.loadRequested) {
    driver.progress.resumePoint = point;
    loadHand(driver);  // returns only when the load was cancelled
    if (point == WaitPoint::AfterBidding) after = AfterRequests::RunBiddingAgain;
  }
  // loadHand clears abortRequested too, so after a cancelled load only an abort asked for since
  // then is served.
  serveAbort(driver, point);
  if (s.mainMenuRequested) {
    visitMainMenu(driver);
    checkOrientation(driver);
    if (point == WaitPoint::AfterBidding) after = AfterRequests::RunBiddingAgain;
  }
  return after;
}

void serveAbort(Driver& driver, WaitPoint point) {
  if (!driver.state.abortRequested) return;
  driver.progress.abortPoint = point;
  abortHand(driver);
}

void abortHand(Driver& driver) {
  GameState& s = driver.state;
  s.cardMirror.drop();
  s.trickNumber = 1;
  s.declarerTricks = 0;
  s.tableMode = kModeDealing;
  clearHandProgress(s);
  s.abortRequested = false;
  s.declarationPending = false;
  driver.ui.skat.hideSkatPocket();
  driver.ui.bidding.closeBiddingPanel();
  driver.ui.kontra.closeKontraOffer();
  driver.ui.table.redrawTable(RedrawMode::Clear, 1);
  // The throw below skips the menu test in serveRequests, so at these two points a waiting menu
  // request is served here, once the hand is cleared.
  if (driver.progress.abortPoint == WaitPoint::AfterEndOfHand || driver.progress.abortPoint == WaitPoint::NewSeries) {
    if (s.mainMenuRequested) visitMainMenu(driver);
  }
  throw DealInterrupted{false};
}

void visitMainMenu(Driver& driver) {
  GameState& s = driver.state;
  s.mainMenuRequested = false;
  const bool scoreTableWasOpen = driver.ui.dialogs.closeScoreTable();
  playMomentSound(driver, SoundMoment::returnToMenu);
  driver.ui.dialogs.showMainMenuModal();
  yieldToWindows(driver);

  if (s.tableMode == kModeTableReview) {
    driver.ui.table.redrawTable(RedrawMode::FansAndHand, 1);
  } else if (s.tableMode == kModeReviewAgain) {
    driver.ui.table.redrawTable(RedrawMode::FansAndHand, s.endedEarly);
  } else {
    driver.ui.table.redrawTable(RedrawMode::Full, 1);
  }

  // A skat slot whose rank is 0 is empty and is shown as 0 instead of being looked up.
  if (s.tableMode == kModeSkatExchange) {
    // Back to the start of the exchange: the skat face up, the pocket anew.
    for (int slot = 1; slot <= 2; ++slot)
      driver.ui.skat.showSkatCard(slot, s.handRank[slot][kSkatHolder] == 0 ? 0 : cardNumberAt(s, kSkatHolder, slot));
    driver.ui.skat.hideSkatPocket();
    driver.ui.table.setMessageLabel(kHumanSeat, s.text(kTextClickTwoCards));
    driver.ui.skat.buildSkatPocket();
  }
  // An Ouvert hand is laid open again from the second trick on; during the first it is left
  // covered here.
  if ((s.gameFlags & kFlagOuvert) != 0 && s.trickNumber > 1 && s.declarerSeat != 0)
    driver.ui.table.showOpenHand(s.declarerSeat, OpenHandRequest::layOpen());
  if (scoreTableWasOpen) driver.ui.dialogs.reopenScoreTable();
  // Cleared before the dialog opens, so one pending declaration brings it back once.
  if (s.declarationPending) {
    s.declarationPending = false;
    driver.ui.dialogs.showDeclarationDialog();
  }
}

}  // namespace skat
