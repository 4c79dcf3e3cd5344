/*
 * Builds the units around one table window and wires them together in two stages. The constructor
 * makes those that need only the state, actions, table, loop and setup; connectTable() adds the
 * command runner and the review once the dialogs, announcer and bidding role exist. The review
 * reaches the rest of the program through a small adapter that passes each call on. Until
 * connectTable() has run there is no command runner and no review, so commands() and the panels'
 * make() must wait for it.
 */
#include "app/windows_on_table.h"

#include "app/qt_event_loop.h"
#include "dialogs/bidding_panel.h"
#include "table/table_window.h"

namespace skat::app {

// The program's side of the review on the table: the program's end, the
// kind's messages, the replay panel and the bidding panel.
class ReviewHostOnTable : public table::ReviewHost {
 public:
  // Two bidding objects are needed: the role closes the panel, while the program's own bidding
  // says whether it is open and reopens it.
  ReviewHostOnTable(const QtEventLoop& loop, TablePanels& panels, ProgramBidding& programBidding,
                    BiddingWindows& bidding, GameDialogs& dialogs, Announcer& announcer)
      : loop_(loop),
        panels_(panels),
        programBidding_(programBidding),
        bidding_(bidding),
        dialogs_(dialogs),
        announcer_(announcer) {}

  bool programEnding() const override { return loop_.ending(); }
  void showScrollMessage(const std::string& text) override { announcer_.showScrollMessage(text); }
  void showMessageBox(const std::string& title, const std::string& text) override {
    dialogs_.messageBox(NoticeIcon::None, title, text, GameDialogs::Buttons::Ok);
  }
  void showReplayPanel(int trick) override { panels_.showReplayPanel(trick); }
  void hideReplayPanel() override { panels_.hideReplayPanel(); }
  bool biddingPanelOpen() const override { return programBidding_.biddingPanelOpen(); }
  // Through the kind's bidding role, as the driver closes it.
  void closeBiddingPanel() override { bidding_.closeBiddingPanel(); }
  void reopenBiddingPanel() override { programBidding_.reopenBiddingPanel(); }

 private:
  const QtEventLoop& loop_;
  TablePanels& panels_;
  ProgramBidding& programBidding_;
  BiddingWindows& bidding_;
  GameDialogs& dialogs_;
  Announcer& announcer_;
};

// The parameter setup is moved from, so the later members take setup_. That works because members
// are initialised in the order of their declaration, where setup_ stands before parts_, panels_
// and settings_.
WindowsOnTable::WindowsOnTable(const GameState& state, HumanActions& actions, table::TableWindow& table,
                               QtEventLoop& loop, ProgramSetup setup, SoundPlayer* sound)
    : state_(state),
      actions_(actions),
      table_(table),
      loop_(loop),
      setup_(std::move(setup)),
      sound_(sound),
      parts_{state, actions, table, loop, setup_, sound},
      panels_(state, actions, table, setup_.programFolder),
      settings_(actions, setup_.settingsPath, table),
      bidding_(state, table, panels_),
      options_(parts_, panels_, settings_) {}

// Defined here because the unique_ptr to ReviewHostOnTable can only be destroyed where that class
// is complete.
WindowsOnTable::~WindowsOnTable() = default;

void WindowsOnTable::connectTable(BiddingWindows& bidding, GameDialogs& dialogs, Announcer& announcer) {
  commands_ = std::make_unique<TableCommandRunner>(parts_, panels_, bidding_, dialogs, announcer, options_);
  connect(&table_, &table::TableWindow::commandChosen, this,
          [this](table::TableCommand command) { commands_->run(command); });
  connect(&table_, &table::TableWindow::handOrderChanged, this, [this] { settings_.save(); });
  // Closing the window asks for the end directly, without the question and farewell of the Exit
  // command.
  connect(&table_, &table::TableWindow::closeRequested, this, [this] { loop_.requestEnd(); });
  // The panel is looked up at each key, as it is null until the panels are made. False means that
  // the key was not used for bidding.
  table_.setBiddingKeyHandler([this](int key) {
    dialogs::BiddingPanel* panel = panels_.biddingPanel();
    return panel && panel->isOpen() && panel->handleKey(key);
  });
  reviewHost_ = std::make_unique<ReviewHostOnTable>(loop_, panels_, bidding_, bidding, dialogs, announcer);
  panels_.makeReview(*reviewHost_);
}

}  // namespace skat::app
