#include "app/windows_on_table.h"

#include "app/qt_event_loop.h"
#include "dialogs/bidding_panel.h"
#include "table/table_window.h"

namespace skat::app {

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

WindowsOnTable::~WindowsOnTable() = default;

void WindowsOnTable::connectTable(BiddingWindows& bidding, GameDialogs& dialogs, Announcer& announcer) {
  commands_ = std::make_unique<TableCommandRunner>(parts_, panels_, bidding_, dialogs, announcer, options_);
  connect(&table_, &table::TableWindow::commandChosen, this,
          [this](table::TableCommand command) { commands_->run(command); });
  connect(&table_, &table::TableWindow::handOrderChanged, this, [this] { settings_.save(); });
  connect(&table_, &table::TableWindow::closeRequested, this, [this] { loop_.requestEnd(); });
  table_.setBiddingKeyHandler([this](int key) {
    dialogs::BiddingPanel* panel = panels_.biddingPanel();
    return panel && panel->isOpen() && panel->handleKey(key);
  });
  table::TableReview::Hooks hooks;
  hooks.programEnding = [this] { return loop_.ending(); };
  hooks.scrollMessage = [&announcer](const std::string& text) { announcer.showScrollMessage(text); };
  hooks.messageBox = [&dialogs](const std::string& title, const std::string& text) {
    dialogs.messageBox(NoticeIcon::None, title, text, GameDialogs::Buttons::Ok);
  };
  hooks.biddingPanelOpen = [this] { return bidding_.biddingPanelOpen(); };
  hooks.closeBiddingPanel = [&bidding] { bidding.closeBiddingPanel(); };
  hooks.reopenBiddingPanel = [this] { bidding_.reopenBiddingPanel(); };
  panels_.makeReview(std::move(hooks));
}

}  // namespace skat::app
