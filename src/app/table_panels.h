// The windows the program lays over the table window once the table is laid
// out, and which scale with it: the bidding panel, the talk bubble, the score
// table, the replay panel and the score card; also the review on the table
// (peek, recall, replay), whose replay the replay panel steers. The roles of
// the program's windows show them; a table laid out anew takes them along.
#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "rules/game_state.h"
#include "rules/human_actions.h"
#include "table/table_review.h"

class QWidget;

namespace skat::dialogs {
class BiddingPanel;
class ScoreTableWindow;
class TalkBubble;
}  // namespace skat::dialogs
namespace skat::table {
class ReplayPanel;
class ScoreCardPanel;
class TableWindow;
}  // namespace skat::table

namespace skat::app {

class TablePanels : public QObject {
  Q_OBJECT

 public:
  TablePanels(const GameState& state, HumanActions& actions, table::TableWindow& table, std::string programFolder);
  ~TablePanels() override;

  // Makes the review with what it asks of the rest of the program (its
  // messages, the panels); `host` outlives the review.
  void makeReview(table::ReviewHost& host);

  // Makes the panels for the table's layout; once, after the table was
  // first laid out (and after makeReview).
  void make();
  bool made() const { return panel_ != nullptr; }

  // Each is null until make().
  dialogs::BiddingPanel* biddingPanel() const { return panel_; }
  dialogs::TalkBubble* bubble() const { return bubble_; }
  dialogs::ScoreTableWindow* scoreTable() const { return scoreTable_; }
  table::ScoreCardPanel* scoreCard() const { return scoreCard_; }
  table::TableReview& review() { return *review_; }

  // The replay panel, once made: shown above the cards with the trick the
  // review replays, and hidden when it ends.
  void showReplayPanel(int trick);
  void hideReplayPanel();
  // Closes the bidding panel and tells the score table so.
  void closeBiddingPanel();
  // The top of the human's trick mark: the bidding panel's top edge.
  int biddingPanelAnchor() const;
  // The replay panel's tool tips in the language and as the settings want them.
  void applyReplayToolTips();
  // Gives the score table window to another owner window, keeping its place.
  void moveScoreTable(QWidget* owner);
  // Hides the score table for a while; whether it was shown.
  bool closeScoreTable();
  void reopenScoreTable();
  // The table menu's "Show the score table": shows or hides it.
  void toggleScoreTable();

 private:
  const GameState& state_;
  HumanActions& actions_;
  table::TableWindow& table_;
  std::string programFolder_;
  dialogs::BiddingPanel* panel_ = nullptr;
  dialogs::TalkBubble* bubble_ = nullptr;
  dialogs::ScoreTableWindow* scoreTable_ = nullptr;
  table::ReplayPanel* replayPanel_ = nullptr;
  table::ScoreCardPanel* scoreCard_ = nullptr;
  std::unique_ptr<table::TableReview> review_;
};

}  // namespace skat::app
