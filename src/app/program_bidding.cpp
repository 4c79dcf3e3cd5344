/*
 * Connects the driver's bidding calls to the table window and to the panel and bubble held by
 * TablePanels. Those widgets can be absent, so they are fetched anew on each call and tested for
 * null. The only state kept here is the last panel setup, which reopenBiddingPanel() shows again.
 */
#include "app/program_bidding.h"

#include <QAction>

#include "app/table_panels.h"
#include "dialogs/bidding_panel.h"
#include "dialogs/score_table_window.h"
#include "dialogs/talk_bubble.h"
#include "table/table_window.h"
#include "ui/qt_text.h"

namespace skat::app {

ProgramBidding::ProgramBidding(const GameState& state, table::TableWindow& table, TablePanels& panels)
    : state_(state), table_(table), panels_(panels) {}

void ProgramBidding::showBiddingPanel(const PanelSetup& setup) {
  // Remembered before the null test, so a later reopening has the latest setup even if no panel
  // could be shown now.
  lastPanel_ = setup;
  dialogs::BiddingPanel* panel = panels_.biddingPanel();
  if (!panel) return;
  dialogs::BiddingPanelSetup panelSetup;
  panelSetup.humanIsSayer = setup.humanIsSayer;
  panelSetup.bidScroll = setup.bidScroll;
  panelSetup.acceptRowVisible = setup.acceptRowVisible;
  panelSetup.acceptButtonCaption = setup.acceptButtonCaption;
  panel->open(panelSetup, panels_.biddingPanelAnchor());
  if (dialogs::ScoreTableWindow* scoreTable = panels_.scoreTable()) {
    scoreTable->setBiddingPanelOpen(true);
    // With "Show the score table" checked the score table comes with the panel.
    const QAction* item = table_.commandAction(table::TableCommand::ToggleScoreTable);
    if (item != nullptr && item->isChecked() && !scoreTable->isVisible()) {
      // Refreshed before it is shown, so that it does not appear with old scores. A score table
      // already in sight is left alone.
      scoreTable->refresh();
      scoreTable->show();
    }
  }
}

void ProgramBidding::closeBiddingPanel() { panels_.closeBiddingPanel(); }

void ProgramBidding::placeBidMarker(int seat, bool listener) { table_.setBiddingMarkers(seat, listener); }

void ProgramBidding::showTalkBubble(int seat, const std::string& text) {
  dialogs::TalkBubble* bubble = panels_.bubble();
  // Without a bubble widget the text is dropped, and talkBubbleOpen() then answers false, so a
  // caller waiting for it to close is not held up.
  if (!bubble) return;
  bubble->showBubble(seat, ui::qt(text), table_.seatLabelRect(seat), state_.displayDelay);
}

bool ProgramBidding::talkBubbleOpen() { return panels_.bubble() && panels_.bubble()->isOpen(); }

bool ProgramBidding::biddingPanelOpen() const { return panels_.biddingPanel() && panels_.biddingPanel()->isOpen(); }

}  // namespace skat::app
