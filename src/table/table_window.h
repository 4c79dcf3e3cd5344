// The table window: the playing surface with the human's hand at the
// bottom, the other seats' fans of card backs, the trick in the middle, the
// skat pocket, the labels and the score board, the Kontra and Options
// buttons, and the game's menus. It implements the table's roles of the
// windows interface; it reads the game state and tells what the human does
// (a card, Kontra, the requests, the hand order of the View menu) through
// the port of rules/human_actions.h.
//
// The window lays the table out, serves the menu commands and tells a
// screen reader what changed; it hands each other job to a unit of its own:
// the cards and their movement to the card layer
// (card_layer.h), the clicks, drags and keys on the cards to the card input
// (card_input.h), the texts to the labels (table_labels.h), the menus to
// table_menus.h and table_commands.h, the Kontra button's offer to
// kontra_offer.h, and every place on the table to table_geometry.h.
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "driver/game_windows.h"
#include "rules/game_state.h"
#include "rules/human_actions.h"
#include "table/table_accessibility.h"
#include "table/table_commands.h"
#include "ui/card_pictures.h"
#include "ui/layout_scale.h"

class QLabel;
class QPushButton;
class QAction;
class QMenu;
class QTimer;
namespace stencilbox {
class StencilBox;
}

namespace skat::table {

class CardInput;
class CardLayer;
class KontraOffer;
class TableLabels;
class TableMenus;
class TableSurface;

class TableWindow : public QMainWindow, public TableDisplay, public SkatExchangeWindows, public KontraButton {
  Q_OBJECT

 public:
  TableWindow(const GameState& state, HumanActions& actions, std::string programFolder, QWidget* parent = nullptr);
  ~TableWindow() override;

  // Lays the table out for a screen and loads the card pictures for it and
  // for the current card size and design; builds the fans and the pocket.
  void applyLayout(const ui::LayoutScale& layout);
  // When set, the table is laid out again for the window's own size
  // whenever the window is resized or moves to another screen (not for a
  // forced layout size).
  void setLayoutFollowsWindow(bool follow) { followWindow_ = follow; }
  // Lays the table out again now if the window's size calls for it (the
  // window does this by itself shortly after every resize).
  void relayout();
  // The card size shown: the chosen one, or the largest smaller one whose
  // hand fits the table.
  ui::CardSizeOption cardSizeShown() const { return cardSize_; }
  const ui::LayoutScale& layout() const { return layout_; }
  // After the card size or design changed: new pictures, fans and pocket.
  void reloadCardPictures();
  // After the colour or texture changed: a new background and label colours.
  void applyTableColour();
  // Seat names and tool tips after the preferences changed.
  void applyNamesAndToolTips();
  // Check marks of the View menu from handOrder.
  void updateViewChecks();

  // What the program is waiting for; card input is taken only while the
  // human may play or lay away.
  void setHumanTurn(HumanTurn turn);
  void setBiddingMarkers(int seat, bool listener);
  // Where a bidding marker of the given size stands for a seat (1..4), in
  // the surface's pixels, and the marker itself (listener or speaker).
  QPoint biddingMarkerPlace(int seat, QSize marker) const;
  stencilbox::StencilBox* biddingMarker(bool listener) const { return markers_[listener ? 0 : 1]; }
  // The place of a seat's name label (seats 1..3) or message label (4), in
  // the surface's coordinates: where a talk bubble points.
  QRect seatLabelRect(int seat) const;
  QWidget* surface() const;
  // Shows the score table check mark in both menus.
  void setScoreTableChecked(bool checked);
  // The end-of-hand window is open: redraws leave the fans alone.
  void setEndOfHandOpen(bool open);
  // A message the table could not show by itself (a damaged texture strip).
  std::string takeProblem();
  // The bidding panel's keys: called with each key released while the
  // bidding runs; true when the panel took it.
  void setBiddingKeyHandler(std::function<bool(int key)> handler);
  // Opens the "Review Options" pop-up at a place of the screen; the exec
  // form returns when it has closed.
  void popUpReviewMenu(QPoint globalPos);
  void execReviewMenu(QPoint globalPos);
  // Where "Quick Options" and the end-of-hand window's "&Review" open that
  // pop-up: the left of the second name label, level with the Options button.
  QPoint reviewMenuPlace() const;
  // The bids review: the seats' red bid panels with their texts ([seat],
  // empty: no panel), and hiding them again.
  void showBidPanels(const std::array<std::string, 5>& texts);
  void hideBidPanels();
  const ui::CardPictures& pictures() const;

  // TableDisplay
  void redrawTable(RedrawMode mode, int flag) override;
  void setMessageLabel(int seat, const std::string& text) override;
  std::string messageLabel(int seat) const override;
  bool messageLabelStartsWith(int seat, std::string_view prefix) const override;
  void setBidLine(const std::string& text, BidLineColour colour) override;
  void setTrickMarkVisible(int seat, bool visible) override;
  bool trickMarkVisible(int seat) const;
  void showCardAtTrickPlace(int seat, int card) override;
  void moveHumanCardToTrick(int card) override;
  void showOpenHand(int seat, OpenHandRequest request) override;
  void clearTrickPlaces() override;
  bool animationRunning() const override;
  void finishAnimations() override;
  // SkatExchangeWindows
  void buildSkatPocket() override;
  void hideSkatPocket() override;
  void showSkatCard(int slot, int card) override;
  void setSkatMenuRecall(bool recall) override;
  void dropIntoPocket(int card) override;
  // KontraButton
  void offerKontra(const std::string& caption) override;
  bool kontraOfferOpen() const override;
  void closeKontraOffer() override;
  // The human's Kontra (or Re) while the offer is open: the button's click,
  // also taken from the scroll message that stands over the table.
  void sayKontra();

  // The card number of a holder's slot, also of a played slot (from its
  // mark); 0 for an empty slot.
  int slotPicture(int holder, int slot) const;
  // The keyboard's stop in the human's hand (a card number, kPocketStop, or
  // 0), and whether its mark shows now.
  int focusedStop() const;
  bool focusMarkShown() const;
  // The card picture of a card number (for tests and the gallery).
  stencilbox::StencilBox* cardPicture(int card) const;
  QLabel* messageLabelWidget(int seat) const;
  // How many backs the fan of a seat 1..3 shows.
  int backsShown(int seat) const;
  // Where the backs shown of a seat's fan lie, all together.
  QRect fanBounds(int seat) const;
  QPushButton* kontraButton() const { return kontraButton_; }
  QAction* commandAction(TableCommand command) const;
  const GameState& gameState() const { return state_; }

  // --- What a screen reader finds (table_accessibility.cpp) ---
  // Where a card shows, and whether the human may play or choose it now.
  CardShown cardShown(int card) const;
  // The card a card picture shows; 0 for any other control.
  int cardOfControl(const QWidget* control) const;
  // The cards of a container, in the order a person reads them.
  std::vector<int> cardsIn(TableItem item, int seat) const;
  // The cards that show elsewhere on the table (in a review).
  std::vector<int> cardsElsewhere() const;
  // A control of the surface that is read as it is: labels, buttons, panels;
  // not the cards, the backs or the key hints.
  bool readable(const QWidget* control) const;
  bool itemShown(TableItem item, int seat) const;
  QString itemName(TableItem item, int seat) const;
  QString itemDescription(TableItem item, int seat) const;
  QRect itemRect(TableItem item, int seat) const;  // in the surface's pixels
  // A seat's name as the table shows it; the human is "you".
  QString seatName(int seat) const;
  // Says a text to a screen reader at once (a card played, a message).
  void announce(const QString& text);
  QString lastAnnouncement() const;

 signals:
  // A menu command that opens a window of the program's.
  void commandChosen(skat::table::TableCommand command);
  // The hand order changed (the settings are to be saved).
  void handOrderChanged();
  // A menu set a request flag (main menu, load, abort).
  void requestMade();
  // The table was laid out anew for another size.
  void layoutChanged();
  // The window was closed by its close box.
  void closeRequested();
  // The human said Kontra (kontraState 3) or Re (7).
  void kontraSaid(int kontraState);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildMenus();
  // Every caption the table writes itself, in the current language.
  void retranslate();
  // The controls on the table: the labels, the card input, the bidding
  // markers, the Kontra and Options buttons, and the timers.
  void buildControls();
  void buildButtons();
  void buildTimers();
  void placeControls();
  void placeKeyLabels();
  // The table surface's height, or an estimate before the window shows.
  int tableHeight() const;
  ui::CardSizeOption fittingCardSize(const ui::LayoutScale& layout) const;
  void relayoutTo(const ui::LayoutScale& next);
  void runCommand(TableCommand command);
  void changeHandOrder(TableCommand command);
  // Sorts the human's hand in the current order and moves the cards that
  // show to their new places; while a card of it is chosen or moving, the
  // sort waits until that is over.
  void resortHand();
  void showFans(bool show);
  void updateScoreBoard();
  // Screen readers: names and descriptions of the controls, the seats' part
  // of them again after the names changed, a computer seat's card told.
  void describeControls();
  void describeSeats();
  void announceCardPlayed(int seat, int card);
  // A seat's new message, with the seat's name when the message lacks it.
  void announceMessage(int seat, const QString& text);
  bool humanMayPlayNow() const;
  // Tells a screen reader that a shown card may read differently now (it
  // moved, or the human's turn changed).
  void cardPlaceChanged(int card);
  // The keyboard's stop after the hand changed.
  void refreshFocus();

  const GameState& state_;
  HumanActions& human_;  // what the human does goes here
  std::string programFolder_;
  ui::LayoutScale layout_;
  TableSurface* surface_ = nullptr;
  std::unique_ptr<CardLayer> layer_;
  std::unique_ptr<TableLabels> labels_;
  std::unique_ptr<CardInput> input_;                  // after the layer: it stops listening before the cards go
  std::array<stencilbox::StencilBox*, 2> markers_{};  // listener, speaker
  QPushButton* kontraButton_ = nullptr;
  QPushButton* optionsButton_ = nullptr;
  KontraOffer* kontra_ = nullptr;
  QTimer* resortTimer_ = nullptr;
  QTimer* relayoutTimer_ = nullptr;
  bool followWindow_ = false;
  bool screenWatched_ = false;
  ui::CardSizeOption cardSize_ = ui::CardSizeOption::Standard;
  std::array<int, 2> markerSeat_{};  // listener, speaker: 0 hidden
  TableActions* actions_ = nullptr;
  TableMenus* menus_ = nullptr;
  std::mt19937 decorationRandom_{20261216u};
  QWidget* announcer_ = nullptr;
  bool relayingOut_ = false;
  bool endOfHandOpen_ = false;
  std::string problem_;
};

}  // namespace skat::table
