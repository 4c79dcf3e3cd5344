// The program's windows when the computer plays seat 4 too (--autoplay): the
// same table and panels as for a person, but nobody answers: every question
// is answered at once (Yes or OK; an error also goes to the error stream),
// nothing waits, no sound plays, no scroll message shows, and a talk bubble
// shows only while there is a pause to show it in. The table is shown at the
// size laid out for, without the splash screen or the main menu.
#pragma once

#include "app/windows_on_table.h"

namespace skat::app {

class AutoplayWindows : public WindowsOnTable,
                        public BiddingWindows,
                        public GameDialogs,
                        public Announcer,
                        public GameFlow {
 public:
  AutoplayWindows(const GameState& state, HumanActions& actions, table::TableWindow& table, QtEventLoop& loop,
                  ProgramSetup setup);
  ~AutoplayWindows() override;

  WindowRoles roles() override;

  // BiddingWindows: the markers and bubbles of the table; no panel.
  void showBiddingPanel(const PanelSetup& setup) override;
  void closeBiddingPanel() override;
  void placeBidMarker(int seat, bool listener) override;
  void showTalkBubble(int seat, const std::string& text) override;
  bool talkBubbleOpen() override;
  // GameDialogs
  Answer messageBox(NoticeIcon icon, const std::string& title, const std::string& text, Buttons buttons) override;
  void showDeclarationDialog() override;
  void showEndOfHandWindow(int styleCode, int openingCode) override;
  std::string chooseSavedHand() override;
  void showMainMenuModal() override;
  bool closeScoreTable() override;
  void reopenScoreTable() override;
  // Announcer
  void showScrollMessage(const std::string& message) override;
  void playSound(int from, int to) override;
  void showErrorMessage(const std::string& title, const std::string& text) override;
  // GameFlow
  void humanTurn(HumanTurn turn) override;
  void startUpWindows(bool resume) override;
};

}  // namespace skat::app
