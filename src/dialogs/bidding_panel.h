// The bidding panel: the rounded panel above the human's place on the table
// in which the human offers a bid, says yes or passes, and sets a standing
// "accept up to" limit that lets the bidding answer for them.
//
// Use from the table (the panel is a child widget of the table window):
// - open(setup, anchorTop) each time the human must act in the bidding; it
//   clears bidPanelAnswer and shows the panel without blocking.
// - The panel's buttons give the answer (packBidAnswer) or the
//   accept-up-to limit to the port of rules/human_actions.h and close the
//   panel; the driver polls them.
// - close() when the bidding ends or a request was served; isOpen() tells.
// - applyLayout(layout, anchorTop) when the table was laid out anew: a panel
//   that shows is placed and sized again at once, keeping its values; one
//   opened later uses the new layout.
// - handleKey(key) for the bidding keys pressed in the table itself (the
//   panel handles them itself while it has the focus); only while the table
//   is in its dealing and bidding mode.
// - reviewMenuRequested(pos) asks the table for its review pop-up menu; when
//   a request was made from it, the table closes the panel.
// It reads bidValue, ruleBits, language and the texts.
#pragma once

#include <QImage>
#include <QWidget>
#include <string>

#include "rules/bid_panel_answer.h"
#include "rules/game_state.h"
#include "rules/human_actions.h"
#include "ui/layout_scale.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace skat::dialogs {

// The answers of the panel's buttons.
inline constexpr int kBidOffer = static_cast<int>(PanelAction::Offer);
inline constexpr int kBidPass = static_cast<int>(PanelAction::Pass);
inline constexpr int kBidYes = static_cast<int>(PanelAction::Yes);
// bidPanelAnswer for a bid and a button.
constexpr int packBidAnswer(int bid, int button) {
  return BidPanelAnswer(static_cast<PanelAction>(button), bid).packed();
}

// How the panel opens: the human's role and where the scroll bars start.
struct BiddingPanelSetup {
  bool humanIsSayer = false;     // Offer and the bid scroll bar, else Yes
  int bidScroll = 18;            // the offered bid's starting value
  bool acceptRowVisible = true;  // the accept-up-to row
  std::string acceptButtonCaption;
};

class BiddingPanel : public QWidget {
  Q_OBJECT

 public:
  // programFolder ends in "/" and holds the row's picture "acceptupto.png".
  BiddingPanel(const GameState& state, HumanActions& actions, const ui::LayoutScale& layout,
               const std::string& programFolder, QWidget* table);

  // Shows the panel for the human's decision. anchorTop is the top of the
  // human's trick mark in the table's pixels: the full panel's top edge; a
  // panel without the accept-up-to row keeps the same bottom edge.
  void open(const BiddingPanelSetup& setup, int anchorTop);
  void close();
  // The table's new layout and the new top of the human's trick mark.
  void applyLayout(const ui::LayoutScale& layout, int anchorTop);
  const ui::LayoutScale& layout() const { return layout_; }
  bool isOpen() const { return isVisible(); }

  // A bidding key (Qt::Key_O, _A, _P, _Y, _J) in the table's language; true
  // when it pressed a visible button.
  bool handleKey(int key);

  // The controls, for the table's tests and the gallery.
  QScrollBar* bidScrollBar() const { return bidScroll_; }
  QLineEdit* bidText() const { return bidText_; }
  QScrollBar* acceptScrollBar() const { return acceptScroll_; }
  QLabel* acceptLabel() const { return acceptLabel_; }
  QPushButton* offerButton() const { return buttons_[kBidOffer]; }
  QPushButton* passButton() const { return buttons_[kBidPass]; }
  QPushButton* yesButton() const { return buttons_[kBidYes]; }
  QPushButton* acceptButton() const { return buttons_[4]; }

 signals:
  // A right-button release on the panel: the table opens its review menu at
  // the global position.
  void reviewMenuRequested(QPoint globalPos);
  // The panel closed (by a button or close()).
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A change of the program's language: the tooltips and the names for a
  // screen reader anew (the captions come with the next open()).
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void caption();
  void answer(int button);
  void acceptUpTo();
  void scrollMoved(QScrollBar* bar, int& previous, int value);
  void typed(QScrollBar* bar, const QString& text);
  void showAcceptValue(int value);
  void setAcceptLabel(const QString& text);
  void placeControls();
  // The panel's size and place on the table, and the accept-up-to row's
  // controls, for the role and the layout.
  void placePanel();
  void shapePanel();

  const GameState& state_;
  HumanActions& actions_;
  ui::LayoutScale layout_;
  BiddingPanelSetup setup_;
  QImage acceptPicture_;
  QPushButton* buttons_[5] = {};
  QScrollBar* bidScroll_ = nullptr;
  QLineEdit* bidText_ = nullptr;
  QScrollBar* acceptScroll_ = nullptr;
  QLineEdit* acceptText_ = nullptr;
  QLabel* acceptLabel_ = nullptr;
  QFont acceptLabelFont_;
  QRect acceptPictureRect_;
  int previousBid_ = 0;
  int previousAccept_ = 0;
  bool settingValue_ = false;
  int fullHeight_ = 0;
  int anchorTop_ = 0;
};

}  // namespace skat::dialogs
