/*
 * Stands in for the windows by turning display calls into log lines and questions into calls of
 * the script hooks. Labels, the bid line, the bidding panel and the Kontra offer are also kept as
 * fields, whether or not recording is on, so a script can read them at a yield or a human turn.
 * Hooks run inside the driver's call, and what they write to the game state is there when the call
 * returns.
 */
#include "driver/headless_table.h"

namespace skat {

namespace {

std::string number(int value) { return std::to_string(value); }

}  // namespace

void HeadlessTable::redrawTable(RedrawMode mode, int flag) {
  // The mode is logged as its number: Clear with flag 0 gives "redraw 9 0".
  if (recording) record("redraw " + number(static_cast<int>(mode)) + " " + number(flag));
}

void HeadlessTable::setMessageLabel(int seat, const std::string& text) {
  // Index 0 of the five labels stays unused; other seats are ignored so that nothing is written
  // outside the array.
  if (seat < 1 || seat > 4) return;
  labels[seat] = text;
  if (recording) record("label " + number(seat) + ": " + text);
}

std::string HeadlessTable::messageLabel(int seat) const { return seat >= 1 && seat <= 4 ? labels[seat] : ""; }

bool HeadlessTable::messageLabelStartsWith(int seat, std::string_view prefix) const {
  // substr cuts at the label's end, so a label shorter than the prefix compares unequal: "Joe"
  // does not start with "Joe has". An empty prefix matches for seats 1..4.
  return seat >= 1 && seat <= 4 && std::string_view(labels[seat]).substr(0, prefix.size()) == prefix;
}

void HeadlessTable::setBidLine(const std::string& text, BidLineColour) {
  bidLine = text;
  if (recording) record("bid line: " + text);
}

void HeadlessTable::setTrickMarkVisible(int seat, bool visible) {
  if (recording) record("trick mark " + number(seat) + (visible ? " on" : " off"));
}

void HeadlessTable::showCardAtTrickPlace(int seat, int card) {
  if (recording) record("card " + number(seat) + ": " + number(card));
}

void HeadlessTable::moveHumanCardToTrick(int card) {
  if (recording) record("move card " + number(card));
}

void HeadlessTable::showOpenHand(int seat, OpenHandRequest request) {
  // Logs the packed code: playSlot(5) gives 5, and afterTricks(3) gives 19 + 3 = 22.
  if (recording) record("open hand " + number(seat) + " " + number(request.code()));
}

void HeadlessTable::restartWithResume() {
  // The line must be logged before the throw, which leaves the function for good.
  record("restart");
  throw ProgramEnd{};
}

void HeadlessTable::clearTrickPlaces() { record("clear trick"); }

void HeadlessTable::showBiddingPanel(const PanelSetup& setup) {
  biddingPanelOpen = true;
  // Keeps a copy of the setup, which stays readable after the panel closes.
  lastPanel = setup;
  if (recording)
    record(std::string("panel ") + (setup.humanIsSayer ? "offer " : "yes ") + number(setup.bidScroll) +
           (setup.acceptRowVisible ? " accept-row" : ""));
}

void HeadlessTable::closeBiddingPanel() {
  // Closing a panel that is not open leaves no line, so the log shows real closings only; the flag
  // is therefore tested before it is cleared.
  if (biddingPanelOpen) record("panel closed");
  biddingPanelOpen = false;
}

void HeadlessTable::placeBidMarker(int seat, bool listener) {
  if (recording) record(std::string(listener ? "listener" : "speaker") + " marker " + number(seat));
}

void HeadlessTable::showTalkBubble(int seat, const std::string& text) {
  if (recording) record("bubble " + number(seat) + ": " + text);
}

void HeadlessTable::offerKontra(const std::string& caption) {
  kontraOffered = true;
  if (recording) record("kontra button: " + caption);
}

void HeadlessTable::closeKontraOffer() {
  // As with the bidding panel, a repeated close is not logged.
  if (kontraOffered) record("kontra button closed");
  kontraOffered = false;
}

void HeadlessTable::buildSkatPocket() { record("skat pocket"); }

void HeadlessTable::hideSkatPocket() { record("skat pocket hidden"); }

void HeadlessTable::showSkatCard(int slot, int card) {
  if (recording) record("skat card " + number(slot) + ": " + number(card));
}

void HeadlessTable::setSkatMenuRecall(bool recall) { record(recall ? "menu: recall" : "menu: peek"); }

void HeadlessTable::dropIntoPocket(int card) {
  if (recording) record("into pocket " + number(card));
}

GameDialogs::Answer HeadlessTable::messageBox(NoticeIcon, const std::string& title, const std::string& text,
                                              Buttons buttons) {
  if (recording) record("message box: " + title + ": " + text);
  // The hook's answer wins; without one, an OkCancel box is answered with Ok, so the script must
  // supply a hook to cancel.
  if (onMessageBox) return onMessageBox(title, text, buttons);
  return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

void HeadlessTable::showDeclarationDialog() {
  if (recording) record("declaration dialog");
  if (onDeclarationDialog) onDeclarationDialog();
}

void HeadlessTable::showEndOfHandWindow(int styleCode, int openingCode) {
  if (recording) record("end of hand " + number(styleCode) + " " + number(openingCode));
}

std::string HeadlessTable::chooseSavedHand() {
  if (recording) record("load dialog");
  // Without a hook the empty path counts as cancelled.
  return onChooseSavedHand ? onChooseSavedHand() : std::string();
}

void HeadlessTable::showMainMenuModal() {
  if (recording) record("main menu");
  if (onMainMenu) onMainMenu();
}

void HeadlessTable::yield() {
  // waitForEvent comes through here too, so the hook also runs at waits on the human, before the
  // clock moves on.
  if (onYield) onYield();
}

void HeadlessTable::showScrollMessage(const std::string& message) {
  // A recorded message is kept twice: bare in its own list, and with a prefix in the log, where
  // its order among the other calls shows.
  if (recording) scrollMessages.push_back(message);
  if (recording) record("scroll: " + message);
}

void HeadlessTable::playSound(int from, int to) {
  if (recording) record("sound " + number(from) + " " + number(to));
}

void HeadlessTable::showErrorMessage(const std::string& title, const std::string& text) {
  if (recording) record("error: " + title + ": " + text);
}

void HeadlessTable::humanTurn(HumanTurn turn) {
  if (onHumanTurn) onHumanTurn(turn);
}

void HeadlessTable::startUpWindows(bool resume) { record(resume ? "start-up (resume)" : "start-up"); }

}  // namespace skat
