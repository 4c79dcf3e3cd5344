#include "driver/game_loop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "driver/bidding.h"
#include "driver/bock.h"
#include "driver/deal.h"
#include "driver/driver_sound.h"
#include "driver/error_trap.h"
#include "driver/load_hand.h"
#include "driver/pauses.h"
#include "driver/ramsch.h"
#include "driver/requests.h"
#include "driver/series.h"
#include "driver/skat_exchange.h"
#include "driver/tournament_list.h"
#include "driver/trick_play.h"
#include "rules/text_ids.h"
#include "storage/settings_file.h"

namespace skat {

namespace {

// Driver steps, for the error reports.
enum Step {
  kStepStart = 1,
  kStepSeed = 2,
  kStepTexts = 6,
  kStepSettings = 10,
  kStepWindows = 12,
  kStepSettingsAgain = 16,
  kStepFirstDeal = 17,
  kStepNewDeal = 101,
  kStepPrepareDeal = 102,
  kStepBidding = 103,
  kStepDeclaration = 104,
  kStepTricks = 106,
  kStepEndOfHand = 107,
};

// Reads the settings file and shows what went wrong. A message already shown
// at this start (a damaged file that could not be written anew is found
// damaged again by the second read) is not shown a second time.
void readSettingsFile(Driver& driver, std::vector<std::string>& shown) {
  if (driver.options.settingsPath.empty()) return;
  const SettingsRead read = readSettings(driver.options.settingsPath, driver.state);
  for (const Notice& notice : read.notices) {
    if (std::find(shown.begin(), shown.end(), notice.text) != shown.end()) continue;
    shown.push_back(notice.text);
    driver.ui.dialogs.messageBox(notice.icon, notice.title, notice.text, GameDialogs::Buttons::Ok);
  }
}

void dealNewHand(Driver& driver) {
  GameState& s = driver.state;
  playMomentSound(driver, SoundMoment::shuffle);
  newDeal(s, driver.random);
  driver.ui.table.redrawTable(RedrawMode::Full, 1);
}

// The bidding, and the requests served right after it; a main-menu visit
// or a cancelled load there repeats the bidding of the same cards.
void bidForTheDeal(Driver& driver) {
  GameState& s = driver.state;
  for (;;) {
    runBidding(driver, s.middlehandSeat);
    const bool visitingMenu = s.mainMenuRequested;
    if (serveRequests(driver, WaitPoint::AfterBidding) == AfterRequests::Continue) return;
    driver.ui.table.redrawTable(RedrawMode::Full, 1);
    for (int seat = 1; seat <= 4; ++seat) driver.ui.table.setMessageLabel(seat, "");
    driver.ui.table.setBidLine(countedDealText(s), TableDisplay::BidLineColour::Black);
    s.acceptUpToLimit = 0;
    s.declarerSeat = 0;
    driver.ui.bidding.closeBiddingPanel();
    if (visitingMenu) driver.ui.announcer.showScrollMessage(s.text(kTextBackFromMenu));
  }
}

// A load asked for by the start-up windows (the restart's temporary hand, a
// series kept from the last time) takes the place of the first deal. True
// when the loaded hand is in place; false when a new hand is to be dealt
// (the load failed and a new series begins, or it was cancelled).
bool loadFirstHand(Driver& driver) {
  try {
    driver.progress.resumePoint = WaitPoint::NewSeries;
    loadHand(driver);
    return false;
  } catch (const DealInterrupted& interrupted) {
    return interrupted.handLoaded;
  }
}

}  // namespace

void playDeal(Driver& driver, bool restored) {
  GameState& s = driver.state;
  driver.progress.step = kStepNewDeal;
  driver.progress.dealStage = DealStage::BeforeDeal;
  if (restored) {
    // A loaded or replayed hand is shown whole before its bidding, as a new
    // deal is.
    driver.ui.table.redrawTable(RedrawMode::Full, 1);
  } else {
    dealNewHand(driver);
  }
  driver.progress.step = kStepPrepareDeal;
  if (!prepareDeal(driver)) return;
  driver.progress.dealStage = DealStage::InPlay;
  driver.events.dealt();

  driver.progress.step = kStepBidding;
  bidForTheDeal(driver);
  s.tableMode = kModePlaying;
  for (int seat = 1; seat <= 4; ++seat) driver.ui.table.setMessageLabel(seat, "");
  const bool allPassed = s.bidValue < 18;
  if (allPassed && !ramschFollows(s)) {
    finishBockDeal(s, false);  // a deal thrown in uses up its Bock deal
    driver.progress.dealStage = DealStage::Over;
    if (listInForce(s)) enterThrownInOnList(s);
    driver.ui.table.redrawTable(RedrawMode::HideAllFirst, 1);
    driver.events.handOver(true);
    return;
  }
  driver.progress.step = kStepDeclaration;
  if (allPassed)
    startRamsch(driver);
  else
    declareGame(driver);
  driver.progress.step = kStepTricks;
  playTricks(driver);
  driver.progress.step = kStepEndOfHand;
  endOfHand(driver);
}

int runGame(Driver& driver) {
  GameState& s = driver.state;
  try {
    driver.progress.step = kStepStart;
    driver.progress.step = kStepSeed;
    driver.random.reseedFromClock();
    s.tableMode = kModeStartUp;
    s.loadRequested = false;
    s.abortRequested = false;
    s.mainMenuRequested = false;
    if (!driver.options.startWithRestoredHand) {
      s.dealtHands = {};
      s.dealCount = 0;
    }
    s.acceptUpToLimit = 0;
    s.bidPanelAnswer = 0;
    s.replayRecord.clear();

    driver.progress.step = kStepTexts;
    const TextTableLoad texts = loadTextTable(driver.options.programFolder + kTextTableFile);
    if (!texts.ok) throw std::ios_base::failure(texts.error);
    s.textTable = texts.table;

    driver.progress.step = kStepSettings;
    std::vector<std::string> settingsNotices;
    readSettingsFile(driver, settingsNotices);
    s.playerNames[kHumanSeat] = s.text(kTextYou);
    s.kontraState = s.kontraOption & 1;

    driver.progress.step = kStepWindows;
    driver.ui.flow.startUpWindows(driver.options.resumeSwitch);
    s.tableMode = kModePlaying;

    driver.progress.step = kStepSettingsAgain;
    if (!driver.options.settingsPath.empty()) {
      s.displayDelay = 1.0;
      readSettingsFile(driver, settingsNotices);
      s.playerNames[kHumanSeat] = s.text(kTextYou);
    }

    driver.progress.step = kStepFirstDeal;
    bool restored = driver.options.startWithRestoredHand;
    if (!restored) chooseFirstMiddlehand(s, driver.random);
    s.endedEarly = 0;
    s.trickNumber = 1;
    if (s.loadRequested) {
      continueKeptBock(driver);
      restored = loadFirstHand(driver);
      if (!restored) s.bockDeals = 0;  // a new series begins
    }

    while (driver.ui.loop.keepPlaying()) {
      try {
        const bool wasRestored = restored;
        restored = false;
        playDeal(driver, wasRestored);
      } catch (const DealInterrupted& interrupted) {
        restored = interrupted.handLoaded;
      }
    }
    return 0;
  } catch (const ProgramEnd&) {
    return 0;
  } catch (...) {
    const ErrorReport error = describeCurrentException();
    try {
      reportFatalError(driver, error, driver.progress.step);
    } catch (...) {
      // Reporting failed too; the program ends all the same.
    }
    return 1;
  }
}

}  // namespace skat
