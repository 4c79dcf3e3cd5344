/*
 * Replaces the hand in progress with a recorded one. loadHand takes the bytes from the first
 * source that applies, in the order replay record, resume switch, file dialog, and gives them to
 * applyHandRecord, which decodes, checks and copies them. Except after a cancelled dialog it ends
 * by throwing DealInterrupted, whose flag tells a restored hand (true) from a new series (false).
 */
#include "driver/load_hand.h"

#include "driver/deal.h"
#include "driver/hand_saving.h"

namespace skat {

std::optional<std::string> applyHandRecord(GameState& state, const HandRecordBytes& bytes) {
  const HandRecord record = decodeHandRecord(bytes);
  if (auto problem = validateHandRecord(record)) return problem;

  for (int holder = 0; holder <= kHolders; ++holder) {
    for (int slot = 0; slot <= kSlots; ++slot) {
      const bool used = holder >= 1 && slot >= 1;
      // Index 0 is unused in both directions and is cleared. A card takes two record entries, rank
      // then suit, so slot 3 reads entries 6 and 7.
      state.handRank[slot][holder] = used ? record.hands[holder][2 * slot] : 0;
      state.handSuit[slot][holder] = used ? record.hands[holder][2 * slot + 1] : 0;
    }
  }
  state.middlehandSeat = record.middlehandSeat;
  state.sitOutSeat = record.sitOutSeat;
  for (int entry = 1; entry <= kRecordScoreEntries; ++entry) state.scoreHistory[entry] = record.scoreHistory[entry];
  state.dealCount = record.dealCount - 1;

  if (state.playerCount == 3) {
    // A hand dealt to four is played by the three who play here: seat 2's
    // cards go to the seat that sat out.
    if (state.middlehandSeat == 2) state.middlehandSeat = 3;
    // Example: if seat 4 sat out, seat 2's cards move to seat 4 and seat 2 becomes the empty one.
    // If seat 2 sat out already, nothing moves.
    if (state.sitOutSeat != 2) {
      for (int slot = 1; slot <= kSlots; ++slot) {
        state.handRank[slot][state.sitOutSeat] = state.handRank[slot][2];
        state.handSuit[slot][state.sitOutSeat] = state.handSuit[slot][2];
        state.handRank[slot][2] = 0;
        state.handSuit[slot][2] = 0;
      }
      state.sitOutSeat = 2;
    }
  }
  // Runs after the move, so that it works on the hands as the seats now hold them.
  recordDealtHands(state);
  return std::nullopt;
}

namespace {

[[noreturn]] void startNewSeriesAfterLoadProblem(Driver& driver) {
  GameState& s = driver.state;
  driver.ui.dialogs.messageBox(NoticeIcon::Warning, kLoadProblemTitle, kLoadProblemText, GameDialogs::Buttons::Ok);
  for (int seat = 1; seat <= kSeats; ++seat) s.scoreHistory[seat] = 0;
  s.dealCount = 0;
  s.trickNumber = 1;
  s.declarerTricks = 0;
  s.tableMode = kModeDealing;
  clearHandProgress(s);
  throw DealInterrupted{false};
}

}  // namespace

void loadHand(Driver& driver) {
  GameState& s = driver.state;
  s.cardMirror.drop();
  driver.ui.table.redrawTable(RedrawMode::Clear, 1);
  // Cleared before the dialog opens, so a cancelled load is not served again at the next wait
  // point.
  s.loadRequested = false;
  s.abortRequested = false;
  s.bidPanelAnswer = 0;
  s.acceptUpToLimit = 0;
  driver.ui.bidding.closeBiddingPanel();

  std::optional<HandRecordBytes> bytes;
  if (!s.replayRecord.empty()) {
    HandRecordBytes record{};
    // A shorter replay record leaves zeros at the end and a longer one is cut.
    for (std::size_t i = 0; i < record.size() && i < s.replayRecord.size(); ++i) record[i] = s.replayRecord[i];
    bytes = record;
  } else if (driver.options.resumeSwitch) {
    // Cleared before the read, so the switch serves one load only and a later request reaches the
    // dialog.
    driver.options.resumeSwitch = false;
    bytes = readHandRecordFile(savedGamesFolder(driver.options) + kTemporaryHandName);
  } else {
    const std::string path = driver.ui.dialogs.chooseSavedHand();
    if (path.empty()) {
      driver.ui.table.redrawTable(RedrawMode::Full, 1);
      return;
    }
    bytes = readHandRecordFile(path);
  }
  s.replayRecord.clear();
  // Only now is the hand in progress given up: a cancelled dialog leaves its
  // coded cards and its Kontra as they were.
  s.trumpCoded = {};
  s.kontraState = s.kontraOption & 1;

  // applyHandRecord returns the reason of a failure, so a value here means trouble and an empty
  // optional means success. The handler does not return, which keeps the lines below for a good
  // record.
  if (!bytes || applyHandRecord(s, *bytes)) startNewSeriesAfterLoadProblem(driver);

  s.trickNumber = 1;
  s.declarerTricks = 0;
  s.tableMode = kModeDealing;
  driver.ui.skat.hideSkatPocket();
  for (int seat = 1; seat <= 4; ++seat) driver.ui.table.setMessageLabel(seat, "");
  clearHandProgress(s);
  s.gameFlags = 0;
  driver.ui.table.redrawTable(RedrawMode::HideAllFirst, 1);
  throw DealInterrupted{true};
}

}  // namespace skat
