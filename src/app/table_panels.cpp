/*
 * Creates the windows and panels laid over the table, wires their signals to the table, the score
 * table and the replay control, and later shows, hides and rescales them. makeReview() has to run
 * before make(), because the replay buttons are connected straight to the review's control. The
 * widgets get Qt parents and are held as plain pointers, while the review is owned here. Those
 * pointers are null until make(), so the methods that show, hide or close a panel test them first.
 */
#include "app/table_panels.h"

#include <QAction>

#include "dialogs/bidding_panel.h"
#include "dialogs/score_table_window.h"
#include "dialogs/talk_bubble.h"
#include "table/replay_panel.h"
#include "table/score_card_panel.h"
#include "table/table_geometry.h"
#include "table/table_window.h"

namespace skat::app {

TablePanels::TablePanels(const GameState& state, HumanActions& actions, table::TableWindow& table,
                         std::string programFolder)
    : state_(state), actions_(actions), table_(table), programFolder_(std::move(programFolder)) {}

TablePanels::~TablePanels() = default;

// To be called before make() and not again after it: the replay buttons keep a reference obtained
// from this review, which a replacement would leave dangling.
void TablePanels::makeReview(table::ReviewHost& host) {
  review_ = std::make_unique<table::TableReview>(state_, actions_, table_, host);
}

void TablePanels::make() {
  const ui::LayoutScale& layout = table_.layout();
  panel_ = new dialogs::BiddingPanel(state_, actions_, layout, programFolder_, table_.surface());
  connect(panel_, &dialogs::BiddingPanel::reviewMenuRequested, this, [this](QPoint at) { table_.popUpReviewMenu(at); });
  // Listening to the panel's own signal lets the score table learn of a closing that did not go
  // through closeBiddingPanel().
  connect(panel_, &dialogs::BiddingPanel::closed, this, [this] {
    if (scoreTable_) scoreTable_->setBiddingPanelOpen(false);
  });
  bubble_ = new dialogs::TalkBubble(layout, table_.surface());
  connect(bubble_, &dialogs::TalkBubble::reviewMenuRequested, this, [this](QPoint at) { table_.popUpReviewMenu(at); });
  scoreTable_ = new dialogs::ScoreTableWindow(state_, actions_, layout, programFolder_, &table_);
  // The chosen value is not used here; the choice itself is what closes the bidding panel.
  connect(scoreTable_, &dialogs::ScoreTableWindow::acceptUpToChosen, this, [this](int) { closeBiddingPanel(); });
  connect(scoreTable_, &dialogs::ScoreTableWindow::closedByUser, this, [this] { table_.setScoreTableChecked(false); });
  connect(scoreTable_, &dialogs::ScoreTableWindow::keyPressedInTable, this, [this] { table_.activateWindow(); });
  // Triggering the menu's action sends the request the way of a menu choice, instead of opening
  // the list from here.
  connect(scoreTable_, &dialogs::ScoreTableWindow::tournamentListRequested, this,
          [this] { table_.commandAction(table::TableCommand::ReviewTournamentList)->trigger(); });
  replayPanel_ = new table::ReplayPanel(layout, table_.pictures(), state_.textTable, state_.language, table_.surface());
  replayPanel_->hide();
  applyReplayToolTips();
  table::ReplayControl& control = review_->control();
  connect(replayPanel_, &table::ReplayPanel::backClicked, this, [&control] { control.back(); });
  connect(replayPanel_, &table::ReplayPanel::stopClicked, this, [&control] { control.stop(); });
  connect(replayPanel_, &table::ReplayPanel::forwardClicked, this, [&control] { control.forward(); });
  connect(replayPanel_, &table::ReplayPanel::closeClicked, this, [&control] { control.end(); });
  connect(replayPanel_, &table::ReplayPanel::speedChanged, this, [&control](int value) { control.setSpeed(value); });
  scoreCard_ = new table::ScoreCardPanel(layout, programFolder_, table_.surface());
  scoreCard_->hide();
  // A table laid out anew for the window's size takes its panels along.
  connect(&table_, &table::TableWindow::layoutChanged, this, [this] {
    replayPanel_->applyLayout(table_.layout(), table_.pictures());
    scoreCard_->applyLayout(table_.layout());
    panel_->applyLayout(table_.layout(), biddingPanelAnchor());
    bubble_->applyLayout(table_.layout(), table_.seatLabelRect(bubble_->seat()));
  });
}

void TablePanels::showReplayPanel(int trick) {
  if (!replayPanel_) return;
  // The speed is taken over only when the panel comes up, so the calls for the following tricks do
  // not set it again.
  if (!replayPanel_->isVisible()) {
    replayPanel_->setSpeed(review_->control().speedValue());
    replayPanel_->show();
  }
  // Above the cards the trick shows, which may reach over it with large
  // cards, so that its speed stays in reach.
  replayPanel_->raise();
  replayPanel_->setTrick(trick);
}

void TablePanels::hideReplayPanel() {
  if (replayPanel_) replayPanel_->hide();
}

void TablePanels::closeBiddingPanel() {
  if (panel_) panel_->close();
  // Said here as well as through the closed signal, so the score table is told even if the panel
  // was closed already.
  if (scoreTable_) scoreTable_->setBiddingPanelOpen(false);
}

int TablePanels::biddingPanelAnchor() const { return table::trickPlace(table_.layout(), kHumanSeat).y(); }

void TablePanels::applyReplayToolTips() {
  if (replayPanel_)
    replayPanel_->applyToolTips(state_.textTable, state_.language, (state_.ruleBits & kRuleToolTips) != 0);
}

void TablePanels::moveScoreTable(QWidget* owner) {
  if (!scoreTable_ || scoreTable_->parentWidget() == owner) return;
  // Visibility and place are read first because setParent() hides a widget in Qt, even one that
  // was showing.
  const bool shown = scoreTable_->isVisible();
  const QRect place = scoreTable_->geometry();
  // The window flags are passed along because setParent() without them would turn the window into
  // a child embedded in its owner.
  scoreTable_->setParent(owner, scoreTable_->windowFlags());
  scoreTable_->setGeometry(place);
  if (!shown) return;
  scoreTable_->show();
  scoreTable_->move(place.topLeft());
}

// The result tells the caller whether there is anything to reopen. The menu's tick is left as it
// is, since the hiding is temporary.
bool TablePanels::closeScoreTable() {
  if (!scoreTable_ || !scoreTable_->isVisible()) return false;
  scoreTable_->hide();
  return true;
}

void TablePanels::reopenScoreTable() {
  if (scoreTable_) scoreTable_->show();
}

void TablePanels::toggleScoreTable() {
  if (!scoreTable_) return;
  if (scoreTable_->isVisible()) {
    scoreTable_->closeByUser();
    table_.setScoreTableChecked(false);
  } else {
    // Refreshed before it is shown, so the window comes up with the current state.
    scoreTable_->refresh();
    scoreTable_->show();
    table_.setScoreTableChecked(true);
  }
}

}  // namespace skat::app
