// The score card on the table ("Review SCORE CARD"): the card picture
// stretched to the panel, its white margin replaced by the table behind it,
// with the series' totals written on it.
//
// Use: create it once as a child of the table window (it places itself and
// stays hidden). reviewScoreCard() shows it, waits for the player's OK and
// hides it again; showCard()/clearCard() are the two halves.
#pragma once

#include <QImage>
#include <QWidget>
#include <string>

#include "rules/game_state.h"
#include "table/score_card_text.h"
#include "ui/layout_scale.h"

namespace skat::table {

// Replaces the card's white margin by the pixels of `behind` (same size):
// the white rows at the top (while the pixel at x = 0 or 1 is white), the
// white run at the right end of the rows from the bottom up (while the
// rightmost pixel is white), and from the bottom up the run left of the
// first black pixel (while the pixel at x = 0 is not black). Every scan stops
// at the picture's edges. Returns how many pixels were replaced.
int blendCardOutline(QImage& card, const QImage& behind);

// A plain card with a white margin and a black outline, for when the
// picture is missing, damaged or would vanish into the table.
QImage plainScoreCard(QSize size);

class ScoreCardPanel : public QWidget {
  Q_OBJECT

 public:
  // programFolder ends in "/"; the picture is "scorecard.png" there.
  ScoreCardPanel(const ui::LayoutScale& layout, const std::string& programFolder, QWidget* table);
  // Places the panel for another layout of the table.
  void applyLayout(const ui::LayoutScale& layout);

  // Builds the card for the scores and shows it in front of the table.
  // behind: the table as it looks under the panel; empty: the panel's parent is grabbed.
  void showCard(const Scores& scores, int playerCount, const std::array<std::string, 5>& names,
                const QImage& behind = {});
  // Hides the card and lets its picture go.
  void clearCard();

  const QImage& card() const { return card_; }
  bool usedPlainCard() const { return plain_; }
  // Sets the picture used instead of the file (tests).
  void setPicture(const QImage& picture) { picture_ = picture; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void writeText(const ScoreCardText& text);

  ui::LayoutScale layout_;
  QImage picture_;
  QImage card_;
  bool plain_ = false;
};

// Shows the card, asks text 97 in a message box titled "score card review"
// and hides the card again.
void reviewScoreCard(ScoreCardPanel& panel, const GameState& state);

}  // namespace skat::table
