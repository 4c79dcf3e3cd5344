/*
 * Runs the table windows for a game in which no person takes part. The driver gets its receivers
 * from roles(): the table window, the event loop and, for bidding, dialogs, announcements and game
 * flow, this object. Calls arriving here are passed on to the table, the bidding windows or the
 * panels, answered on the spot, or dropped. startUpWindows lays out the table and makes the panels
 * the first time it runs.
 */
#include "app/autoplay_windows.h"

#include <cstdio>

#include "app/qt_event_loop.h"
#include "dialogs/score_table_window.h"
#include "table/table_window.h"
#include "ui/program_language.h"

namespace skat::app {

AutoplayWindows::AutoplayWindows(const GameState& state, HumanActions& actions, table::TableWindow& table,
                                 QtEventLoop& loop, ProgramSetup setup)
    : WindowsOnTable(state, actions, table, loop, std::move(setup), nullptr) {
  connectTable(*this, *this, *this);
}

AutoplayWindows::~AutoplayWindows() = default;

WindowRoles AutoplayWindows::roles() { return {table_, *this, table_, table_, *this, loop_, *this, *this}; }

// Seat 4 is the computer's: the driver never asks the human to bid.
void AutoplayWindows::showBiddingPanel(const PanelSetup&) {}

void AutoplayWindows::closeBiddingPanel() { bidding_.closeBiddingPanel(); }

void AutoplayWindows::placeBidMarker(int seat, bool listener) { bidding_.placeBidMarker(seat, listener); }

void AutoplayWindows::showTalkBubble(int seat, const std::string& text) {
  if (state_.displayDelay <= 0) return;
  bidding_.showTalkBubble(seat, text);
}

bool AutoplayWindows::talkBubbleOpen() { return bidding_.talkBubbleOpen(); }

GameDialogs::Answer AutoplayWindows::messageBox(NoticeIcon icon, const std::string&, const std::string& text,
                                                Buttons buttons) {
  // Only the text of an error is kept, on stderr; the title and other kinds of notice are dropped.
  if (icon == NoticeIcon::Error) std::fprintf(stderr, "skat: %s\n", text.c_str());
  return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

// Seat 4 is the computer's: the driver never asks the human to declare.
void AutoplayWindows::showDeclarationDialog() {}

void AutoplayWindows::showEndOfHandWindow(int, int) {}

std::string AutoplayWindows::chooseSavedHand() { return ""; }

void AutoplayWindows::showMainMenuModal() {}

bool AutoplayWindows::closeScoreTable() { return panels_.closeScoreTable(); }

void AutoplayWindows::reopenScoreTable() { panels_.reopenScoreTable(); }

void AutoplayWindows::showScrollMessage(const std::string&) {}

void AutoplayWindows::playSound(int, int) {}

void AutoplayWindows::showErrorMessage(const std::string& title, const std::string& text) {
  // Reaches stderr by way of messageBox; the Ok that comes back is ignored.
  messageBox(NoticeIcon::Error, title, text, Buttons::Ok);
}

void AutoplayWindows::humanTurn(HumanTurn turn) { table_.setHumanTurn(turn); }

void AutoplayWindows::startUpWindows(bool) {
  ui::useLanguage(state_.language);
  const EventLoop::Screen size = loop_.layoutSize();
  // A repeated call keeps the first layout and panels, and only renews the language, size and
  // colour.
  if (!panels_.made()) {
    table_.applyLayout(ui::layoutForScreen(size.width, size.height));
    panels_.make();
  }
  // The window takes its size from the same layoutSize() reading as the layout, so on the first
  // call the two agree.
  table_.resize(size.width, size.height);
  table_.setLayoutFollowsWindow(false);
  table_.show();
  table_.applyTableColour();
  table_.takeProblem();  // told to nobody
}

}  // namespace skat::app
