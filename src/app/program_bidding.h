// The bidding as a person sees it on the table: the bidding panel for the
// human's answers, the speaker and listener markers, and the talk bubbles of
// the computer seats.
#pragma once

#include "driver/game_windows.h"
#include "rules/game_state.h"

namespace skat::table {
class TableWindow;
}

namespace skat::app {

class TablePanels;

class ProgramBidding : public BiddingWindows {
 public:
  ProgramBidding(const GameState& state, table::TableWindow& table, TablePanels& panels);

  void showBiddingPanel(const PanelSetup& setup) override;
  void closeBiddingPanel() override;
  void placeBidMarker(int seat, bool listener) override;
  void showTalkBubble(int seat, const std::string& text) override;
  bool talkBubbleOpen() override;

  bool biddingPanelOpen() const;
  // The panel as it was last shown, again (after a review covered it).
  void reopenBiddingPanel() { showBiddingPanel(lastPanel_); }

 private:
  const GameState& state_;
  table::TableWindow& table_;
  TablePanels& panels_;
  PanelSetup lastPanel_;
};

}  // namespace skat::app
