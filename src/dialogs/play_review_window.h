// "Review my play": a one-page summary of how the human played the hand
// that ended. The review thinks on a thread of its own on a copy of the hand
// (the window stays live and says it is thinking meanwhile); then the window
// tells what the cards cost with every card open, how often the Expert,
// seeing only what the human could see, chose the same card, and what the
// Expert would have bid and declared.
//
// Use: PlayReviewWindow window(state, layout, table);
//      window.start(playedHandOf(state), kHumanSeat);
//      if (window.exec() == PlayReviewWindow::ShowOnTable) { /* replay with window.marks() */ }
// Keys: Enter closes (the default button), Alt+S shows the play on the table.
#pragma once

#include <QDialog>
#include <QTimer>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "search/play_review.h"
#include "ui/layout_scale.h"

class QLabel;
class QPushButton;

namespace skat::dialogs {

// A costly card as the replay on the table marks it.
struct CostlyCard {
  int trick = 0;
  int card = 0;
  std::string text;
};

class PlayReviewWindow : public QDialog {
  Q_OBJECT

 public:
  enum Outcome { Closed = QDialog::Rejected, ShowOnTable = 2 };

  // state: read for the names of cards, suits and the language.
  PlayReviewWindow(const GameState& state, const ui::LayoutScale& layout, QWidget* parent = nullptr);
  ~PlayReviewWindow() override;

  // Starts the review of the seat's play on a thread of its own.
  void start(PlayedHand hand, int seat);
  bool thinking() const { return pending_.valid(); }
  // Shows a finished review (the thread's, or one made elsewhere).
  void setReview(const PlayReview& review);
  const std::optional<PlayReview>& review() const { return review_; }

  // The lines of the summary as shown (the headline first).
  QString headline() const;
  QString details() const;
  // The costly cards with the texts the table shows beside them.
  std::vector<CostlyCard> marks() const;

  QPushButton* showButton() const { return showButton_; }
  QPushButton* closeButton() const { return closeButton_; }

 private:
  void poll();
  QString cardText(int card) const;
  QString gameText(int gameType, bool hand) const;
  QString pointsText(int points) const;
  QString costText(const CardReview& card) const;
  // The few words beside a costly card on the table.
  QString markText(const CardReview& card) const;
  QString headlineOf(const PlayReview& review) const;
  QString detailsOf(const PlayReview& review) const;

  const GameState& state_;
  ui::LayoutScale layout_;
  QLabel* headline_ = nullptr;
  QLabel* details_ = nullptr;
  QPushButton* showButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QTimer poll_;
  std::future<PlayReview> pending_;
  std::optional<PlayReview> review_;
};

}  // namespace skat::dialogs
