// The review commands that show the hand on the table itself: Peek at SKAT,
// Recall Skat Cards, and the replay of the tricks played so far. They run
// inside a menu handler while the driver waits, with waits of their own.
// Recall Skat Cards gives the human the dealt hand and skat back (through
// the port of rules/human_actions.h) and the driver starts the exchange
// again; the others change nothing of the game, and each restores what it
// covered (the table's mode, the bidding panel's answer). A second
// review while one runs is refused, and a review ends at once when the
// program ends or the hand is left (a request).
#pragma once

#include <string>
#include <vector>

#include "rules/game_state.h"
#include "rules/human_actions.h"
#include "table/replay_control.h"

class QLabel;
class QWidget;

namespace skat::table {

class TableWindow;

// A card the replay marks in red while its trick shows, with a few words
// beside it (the review of the human's play).
struct ReplayMark {
  int trick = 0;  // 1..10
  int card = 0;   // natural card number 1..32
  std::string text;
};

// What a review asks of the rest of the program while it runs.
class ReviewHost {
 public:
  virtual ~ReviewHost() = default;
  // Whether the program is ending (the review then returns at once).
  virtual bool programEnding() const = 0;
  // Modal messages: the scroll message and an OK box.
  virtual void showScrollMessage(const std::string& text) = 0;
  virtual void showMessageBox(const std::string& title, const std::string& text) = 0;
  // The replay panel: shown with the trick's number, hidden at the end.
  virtual void showReplayPanel(int trick) = 0;
  virtual void hideReplayPanel() = 0;
  // The bidding panel: whether it shows, closing and showing it again.
  virtual bool biddingPanelOpen() const = 0;
  virtual void closeBiddingPanel() = 0;
  virtual void reopenBiddingPanel() = 0;
};

// The red frame round a marked card and the words beside it.
struct ReplayMarkWidgets {
  QWidget* frame = nullptr;
  QLabel* caption = nullptr;
};

// Frames the marked card on the table and shows the mark's words left of
// it (making both, children of the card's parent, the first time).
void frameReplayMark(TableWindow& table, ReplayMarkWidgets& widgets, const ReplayMark& mark);

class TableReview {
 public:
  TableReview(const GameState& state, HumanActions& actions, TableWindow& table, ReviewHost& host);

  // "Peek at SKAT" outside the skat exchange; "Recall Skat Cards" during it.
  void peekOrRecallSkat();
  // "Review CARDS played" (all tricks) and "Review LAST TRICK played".
  void replayTricks(bool lastOnly);
  // Every trick, with the given cards marked; the replay pauses at each
  // marked card until Forward.
  void replayMarked(const std::vector<ReplayMark>& marks);
  ReplayControl& control() { return control_; }
  bool running() const { return running_; }
  void setEndOfHandOpen(bool open) { endOfHandOpen_ = open; }

 private:
  void peekAtSkat();
  void recallSkat();
  // Waits, handling the windows' events, for up to the given time; false
  // when the review is to end (program end or a request).
  bool wait(int milliseconds);
  bool mustEnd() const;
  // The replay's start: the human's hand as dealt to the play, and the hands
  // the end-of-hand window lays open.
  void showHandsAsDealt();
  // Trick t's cards, played one by one; they stay until the replay goes on.
  void replayTrick(int t);
  // Frames the trick's marked card and tells of it on the human's line.
  void showMarks(int t);
  void hideMarks();

  const GameState& state_;
  HumanActions& actions_;
  TableWindow& table_;
  ReviewHost& host_;
  ReplayControl control_;
  bool running_ = false;
  bool endOfHandOpen_ = false;
  std::vector<ReplayMark> marks_;
  ReplayMarkWidgets markWidgets_;
};

}  // namespace skat::table
