// A table without windows, for the tests and the simulator. It keeps a fake
// clock that only sleeping moves on (so a whole series plays in
// milliseconds), can record what the game showed, and lets a scripted human
// act at the human's turns and whenever the driver yields.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/game_windows.h"

namespace skat {

class HeadlessTable : public GameWindows {
 public:
  HeadlessTable() = default;

  // --- Script hooks (all optional) ---
  // The human's turn is about to be waited for; set the answer in the state
  // (bidPanelAnswer, clickedCard, acceptUpToLimit, requests ...).
  std::function<void(HumanTurn)> onHumanTurn;
  // Every yield of the driver.
  std::function<void()> onYield;
  // A message box; the default answers Yes (Yes/No) or Ok.
  std::function<Answer(const std::string& title, const std::string& text, Buttons buttons)> onMessageBox;
  // The declaration dialog: set trumpSuit and gameFlags (keep the Hand bit).
  std::function<void()> onDeclarationDialog;
  // The load dialog: the path of the hand to load, "" to cancel.
  std::function<std::string()> onChooseSavedHand;
  // The main menu visit.
  std::function<void()> onMainMenu;
  // Whether to go on dealing; the default plays until stopped by the script.
  std::function<bool()> onKeepPlaying;

  // --- What was shown ---
  // With recording on, every call is written to `log` as one line, e.g.
  // "label 3: Joe has won the trick.", "scroll: ...", "redraw 9", and the
  // scroll messages are kept in `scrollMessages`.
  bool recording = false;
  std::vector<std::string> log;
  std::vector<std::string> scrollMessages;
  bool biddingPanelOpen = false;
  PanelSetup lastPanel;
  bool kontraOffered = false;  // the Kontra button is up and enabled
  std::string labels[5];       // [seat 1..4]
  std::string bidLine;

  // The fake clock in seconds since midnight.
  double now = 36000.0;

  // TableDisplay
  void redrawTable(RedrawMode mode, int flag) override;
  void setMessageLabel(int seat, const std::string& text) override;
  std::string messageLabel(int seat) const override;
  bool messageLabelStartsWith(int seat, std::string_view prefix) const override;
  void setBidLine(const std::string& text, BidLineColour colour) override;
  void setTrickMarkVisible(int seat, bool visible) override;
  void showCardAtTrickPlace(int seat, int card) override;
  void moveHumanCardToTrick(int card) override;
  void showOpenHand(int seat, OpenHandRequest request) override;
  void clearTrickPlaces() override;
  // Movements end at once.
  bool animationRunning() const override { return false; }
  void finishAnimations() override {}
  // BiddingWindows
  void showBiddingPanel(const PanelSetup& setup) override;
  void closeBiddingPanel() override;
  void placeBidMarker(int seat, bool listener) override;
  void showTalkBubble(int seat, const std::string& text) override;
  bool talkBubbleOpen() override { return false; }
  // KontraButton
  void offerKontra(const std::string& caption) override;
  bool kontraOfferOpen() const override { return kontraOffered; }
  void closeKontraOffer() override;
  // SkatExchangeWindows
  void buildSkatPocket() override;
  void hideSkatPocket() override;
  void showSkatCard(int slot, int card) override;
  void setSkatMenuRecall(bool recall) override;
  void dropIntoPocket(int card) override;
  // GameDialogs
  Answer messageBox(NoticeIcon icon, const std::string& title, const std::string& text, Buttons buttons) override;
  void showDeclarationDialog() override;
  void showEndOfHandWindow(int styleCode, int openingCode) override;
  std::string chooseSavedHand() override;
  void showMainMenuModal() override;
  bool closeScoreTable() override { return false; }
  void reopenScoreTable() override {}
  // EventLoop
  double clock() override { return now; }
  void yield() override;
  void sleepMs(int milliseconds) override { now += milliseconds / 1000.0; }
  // The scripted human acts at once: a yield, then the bound passes.
  void waitForEvent(int boundMs) override {
    yield();
    now += boundMs / 1000.0;
  }
  Screen screenPixels() override { return {1024, 768}; }
  Screen layoutSize() override { return {1024, 768}; }
  bool resolutionForced() override { return false; }
  // Records the restart and ends the program as the windows would.
  [[noreturn]] void restartWithResume() override;
  bool keepPlaying() override { return onKeepPlaying ? onKeepPlaying() : true; }
  // Announcer
  void showScrollMessage(const std::string& message) override;
  void playSound(int from, int to) override;
  void showErrorMessage(const std::string& title, const std::string& text) override;
  // GameWindows
  void humanTurn(HumanTurn turn) override;
  void startUpWindows(bool resume) override;

 private:
  // Callers that build their line check `recording` first, so that a table
  // that does not record costs nothing.
  void record(const std::string& line) {
    if (recording) log.push_back(line);
  }
};

}  // namespace skat
