#include "driver/series.h"

#include <algorithm>

#include "driver/bock.h"
#include "driver/deal.h"
#include "driver/driver_sound.h"
#include "driver/load_hand.h"
#include "driver/orientation.h"
#include "driver/pauses.h"
#include "driver/requests.h"
#include "driver/tournament_list.h"
#include "rules/ramsch_score.h"
#include "rules/text_ids.h"
#include "storage/data_folder.h"
#include "storage/list_sheet_file.h"
#include "storage/series_file.h"
#include "storage/settings_file.h"

namespace skat {

namespace {

// The verb after several names ("Joe, Bob have won ..."); one seat's verb is
// seatVerb's.

// Deals a series lasts: one list when it is scored by the list; else the
// setting, where 0 deals would end every series before its first deal, so
// it counts as one.
int dealsInSeries(const GameState& s) {
  if (listInForce(s)) return listDeals(s.playerCount);
  return s.seriesEnd / 2 < 1 ? 1 : s.seriesEnd / 2;
}

bool endsAtScore(const GameState& s) { return !listInForce(s) && s.seriesEnd % 2 == 1; }

void shiftScoreHistory(GameState& s) {
  for (int i = kScoreHistorySize - 4; i >= 1; --i) s.scoreHistory[i + 4] = s.scoreHistory[i];
}

bool playing(const GameState& s, int seat) { return s.playerCount == 4 || seat != kSeatTop; }

void showNotice(Driver& driver, const Notice& notice) {
  driver.ui.dialogs.messageBox(notice.icon, notice.title, notice.text, GameDialogs::Buttons::Ok);
}

void saveSettings(Driver& driver) {
  if (driver.options.settingsPath.empty()) return;
  if (auto failure = saveFile(driver.options.settingsPath, driver.state, false)) showNotice(driver, *failure);
}

// The seat whose score the last hand raised: the declarer, or after a
// Ramsch the seat that won it by Durchmarsch (0 when there is none).
int raisedSeat(const GameState& s) {
  if (!s.isRamsch()) return s.declarerSeat;
  return scoreRamsch(tallyRamsch(s), s.houseRules).durchmarschSeat;
}

// Whether the series has reached its end: the number of deals, or the score
// the last hand raised at the target.
bool seriesDecided(const GameState& s) {
  if (endsAtScore(s)) {
    const int target = (s.seriesEnd - 1) / 2;
    const int raised = raisedSeat(s);
    return raised != 0 && s.scoreHistory[raised] >= target;
  }
  return s.dealCount >= dealsInSeries(s);
}

// Whether the series is over; when it is, the winners are told and counted.
bool seriesOver(Driver& driver) {
  GameState& s = driver.state;
  std::vector<int> winners;
  if (!seriesDecided(s)) return false;
  if (endsAtScore(s)) {
    const int declarer = raisedSeat(s);
    playMomentSound(driver, SoundMoment::seriesWon);
    driver.ui.announcer.showScrollMessage(s.playerNames[declarer] + s.text(kTextTargetReached));
    winners.push_back(declarer);
  } else {
    const int deals = dealsInSeries(s);
    playMomentSound(driver, SoundMoment::seriesWon);
    winners = seriesLeaders(s);
    std::string names;
    for (std::size_t i = 0; i < winners.size(); ++i) names += (i == 0 ? "" : ", ") + s.playerNames[winners[i]];
    // Several winners share a verb in the plural.
    const std::string verb = winners.size() == 1 ? s.seatVerb(winners[0]) : s.text(kTextVerbPlural);
    driver.ui.announcer.showScrollMessage(names + verb + s.text(kTextSeriesAfterDeals) + std::to_string(deals) + " " +
                                          s.text(kTextDeals));
  }
  for (int seat : winners) ++s.seriesWon[seat];
  s.dealCount = 0;
  driver.events.seriesOver(winners);
  return true;
}

std::string keptSeriesPath(const Driver& driver) {
  if (driver.options.dataFolder.empty()) return "";
  return withTrailingSlash(driver.options.dataFolder) + kKeptSeriesFile;
}

void endOfSeries(Driver& driver) {
  GameState& s = driver.state;
  saveSettings(driver);
  // A finished series is never continued.
  if (const std::string kept = keptSeriesPath(driver); !kept.empty()) removeKeptSeries(kept);
  driver.ui.table.redrawTable(RedrawMode::HideAllFirst, s.endedEarly);
  s.scoreHistory[1] = kSeriesEndMark;
  shiftScoreHistory(s);
  shiftBockMarks(s);
  endBockRounds(s);
  std::string lines;
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (!playing(s, seat)) continue;
    if (!lines.empty()) lines += "\n\n";
    lines += s.playerNames[seat] + s.seatVerb(seat) + s.text(kTextSeriesWonSoFar) + std::to_string(s.seriesWon[seat]) +
             s.text(kTextSeriesSoFar);
  }
  driver.ui.dialogs.messageBox(NoticeIcon::Warning, "Total Game Scores", lines, GameDialogs::Buttons::Ok);
  for (int seat = 1; seat <= kSeats; ++seat) s.scoreHistory[seat] = 0;
  s.declarerTricks = 0;
  s.trumpLeads = 0;
  s.trickNumber = 1;
  serveAbort(driver, WaitPoint::NewSeries);
  if (s.mainMenuRequested) visitMainMenu(driver);
}

}  // namespace

namespace {

std::string dealLine(const GameState& s, int current) {
  if (endsAtScore(s)) return s.text(kTextSeriesEndsAt) + std::to_string((s.seriesEnd - 1) / 2);
  return s.text(kTextDeal) + std::to_string(current) + s.text(kTextOfDeals) + std::to_string(dealsInSeries(s)) +
         s.text(kTextInSeries);
}

}  // namespace

std::string seriesText(const GameState& s) {
  const int deals = dealsInSeries(s);
  return dealLine(s, s.dealCount + 1 <= deals ? s.dealCount + 1 : s.dealCount);
}

std::string countedDealText(const GameState& s) { return dealLine(s, std::clamp(s.dealCount, 1, dealsInSeries(s))); }

std::vector<int> seriesLeaders(const GameState& s) {
  int best = -kScoreCap - 1;
  for (int seat = 1; seat <= kSeats; ++seat)
    if (playing(s, seat) && s.scoreHistory[seat] > best) best = s.scoreHistory[seat];
  std::vector<int> leaders;
  for (int seat = 1; seat <= kSeats; ++seat)
    if (playing(s, seat) && s.scoreHistory[seat] == best) leaders.push_back(seat);
  return leaders;
}

bool prepareDeal(Driver& driver) {
  GameState& s = driver.state;
  s.tableMode = kModeDealing;
  driver.ui.table.setBidLine(seriesText(s), TableDisplay::BidLineColour::Black);
  s.gameFlags = 0;
  if (seriesOver(driver)) {
    endOfSeries(driver);
    return false;
  }
  if (s.dealCount < kMaxDealCount) ++s.dealCount;
  startBockDeal(s);
  // A new series starts a new list.
  if (s.dealCount == 1) s.listSheet.clear();
  for (int seat = 1; seat <= kSeats; ++seat) driver.ui.table.setTrickMarkVisible(seat, false);
  return true;
}

void endOfHand(Driver& driver) {
  GameState& s = driver.state;
  shiftScoreHistory(s);
  shiftBockMarks(s);
  finishBockDeal(s, true);
  driver.progress.dealStage = DealStage::Over;
  saveSettings(driver);
  driver.ui.table.setMessageLabel(kHumanSeat, "");
  if (s.isNullGame())
    driver.ui.table.redrawTable(RedrawMode::ScoresOnly, s.endedEarly);
  else
    driver.ui.table.redrawTable(RedrawMode::HideAllFirst, 1);
  driver.events.handOver(false);

  const int style = static_cast<int>(driver.random.next() * 1000.0 + 0.5);
  const int opening = static_cast<int>(driver.random.next() * 1000.0 + 0.5);
  for (;;) {
    driver.ui.flow.humanTurn(HumanTurn::EndOfHand);
    driver.ui.dialogs.showEndOfHandWindow(style, opening);
    while (s.tableMode == kModeReviewMenuOpen) humanWaitPass(driver);
    if (s.loadRequested) {
      driver.progress.resumePoint = WaitPoint::AfterEndOfHand;
      loadHand(driver);  // a cancelled load goes on here
    }
    if (s.mainMenuRequested) {
      visitMainMenu(driver);
      checkOrientation(driver);
    }
    if (s.tableMode != kModeReviewAgain) break;
  }

  if (seriesOver(driver)) {
    endOfSeries(driver);
    return;
  }
  driver.ui.table.redrawTable(RedrawMode::HideAllFirst, s.endedEarly);
  s.declarerTricks = 0;
  s.trumpLeads = 0;
  s.trickNumber = 1;
  s.endedEarly = 0;
  serveAbort(driver, WaitPoint::AfterEndOfHand);
  if (s.mainMenuRequested) visitMainMenu(driver);
}

std::optional<HandRecordBytes> seriesToKeep(const GameState& s, DealStage stage, RandomSource& random) {
  if (s.dealCount <= 0) return std::nullopt;
  if (stage == DealStage::InPlay) return encodeHandRecord(recordOfCurrentHand(s));
  if (seriesDecided(s)) return std::nullopt;
  // The hand is over: the series goes on with the next deal, dealt here, and
  // the scores after the hand.
  GameState next = s;
  if (stage == DealStage::Scored) shiftScoreHistory(next);
  next.tableMode = kModeDealing;
  newDeal(next, random);
  HandRecord record = recordOfCurrentHand(next);
  record.dealCount = s.dealCount < kMaxDealCount ? s.dealCount + 1 : kMaxDealCount;
  return encodeHandRecord(record);
}

std::optional<WriteFailure> keepSeriesAtEnd(const Driver& driver, RandomSource& random) {
  const std::string path = keptSeriesPath(driver);
  // Before the first deal is counted (the program ended at the main menu) a
  // series kept earlier stays for the next start.
  if (path.empty() || driver.state.dealCount <= 0) return std::nullopt;
  const std::optional<HandRecordBytes> record = seriesToKeep(driver.state, driver.progress.dealStage, random);
  if (!record || validateHandRecord(decodeHandRecord(*record))) {
    removeKeptSeries(path);
    return std::nullopt;
  }
  if (auto failure = writeKeptSeries(path, *record)) return failure;
  const DealStage stage = driver.progress.dealStage;
  if (auto failure = writeKeptBock(path, {bockDealsToKeep(driver.state, stage), bockMarksToKeep(driver.state, stage)}))
    return failure;
  // The rows of the list go beside the record, which stays as it always was.
  if (!listInForce(driver.state) || driver.state.listSheet.empty()) {
    removeKeptList(path);
    return std::nullopt;
  }
  return writeListSheetFile(keptListPath(path), driver.state.listSheet);
}

void continueKeptBock(Driver& driver) {
  const std::string path = keptSeriesPath(driver);
  if (path.empty()) return;
  const KeptBock kept = readKeptBock(path);
  driver.state.bockDeals = kept.deals;
  driver.state.bockMarks = kept.marks;
}

}  // namespace skat
