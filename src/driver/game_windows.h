// Everything the game driver shows or asks goes through these interfaces.
// The Qt program implements them with the table window and its dialogs; the
// headless table implements them for the tests and the simulator.
//
// The driver never learns what the human did from a return value of a
// display call: the windows write the shared flags and answers of the game
// state (clickedCard, bidPanelAnswer, acceptUpToLimit, kontraState, the
// request flags, the declared game) while the driver yields, and the driver
// reads them at its wait points. The only exceptions are the modal message
// boxes and the load dialog, which answer directly as a toolkit's do.
#pragma once

#include <string>

#include "players/announcer.h"
#include "storage/notice.h"

namespace skat {

// The table: cards, labels, the bid line and the trick places.
class TableDisplay {
 public:
  virtual ~TableDisplay() = default;
  // Redraws score board, bid line and, by mode, the fans, the human's hand
  // and the trick: 0 full, 1 without the current trick's cards, 2 all faces
  // and fans hidden first, 3 score lines and bid line only, 4 the human's hand
  // and the trick, 5 fans and hand without trick cards, 9 clear the table.
  virtual void redrawTable(int mode, int flag) = 0;
  // Message labels 0..3 (left, top, right, the human).
  virtual void setMessageLabel(int label, const std::string& text) = 0;
  virtual std::string messageLabel(int label) const = 0;
  enum class BidLineColour { Normal, Black };
  virtual void setBidLine(const std::string& text, BidLineColour colour) = 0;
  // The outline at a seat's trick place that shows where its card will land.
  virtual void setTrickMarkVisible(int seat, bool visible) = 0;
  // A computer seat's card appears at its trick place; the seat's fan of
  // backs is thinned.
  virtual void showCardAtTrickPlace(int seat, int rank, int suit) = 0;
  // The human's card (card number 1..32) moves to the human's trick place.
  virtual void moveHumanCardToTrick(int card, int steps) = 0;
  // Lays a seat's hand open (slotOrMode 0), or also plays the card of slot
  // 1..10 from the open hand to the trick.
  virtual void showOpenHand(int seat, int slotOrMode) = 0;
  // Removes the cards of the trick just gathered from the trick places.
  virtual void clearTrickPlaces() = 0;
};

// The bidding: the panel of the human's answers, the markers, talk bubbles.
class BiddingWindows {
 public:
  virtual ~BiddingWindows() = default;
  struct PanelSetup {
    bool humanIsSayer = false;    // Offer and the bid scroll bar, else Yes
    int bidScroll = 18;           // the offered bid's starting value
    bool acceptRowVisible = true;  // the accept-up-to controls
    std::string acceptButtonCaption;
  };
  // Shows the panel without blocking; its buttons write bidPanelAnswer or
  // acceptUpToLimit and close it.
  virtual void showBiddingPanel(const PanelSetup& setup) = 0;
  virtual void closeBiddingPanel() = 0;
  // The speaker (listener false) or listener marker at a seat; seat 0 hides it.
  virtual void placeBidMarker(int seat, bool listener) = 0;
  // Shows a talk bubble; the driver waits while talkBubbleOpen() is true.
  virtual void showTalkBubble(int seat, const std::string& text) = 0;
  virtual bool talkBubbleOpen() = 0;
};

// The Kontra button of the table (its click writes kontraState).
class KontraButton {
 public:
  virtual ~KontraButton() = default;
  // Shows the button enabled with the caption ("Kontra" or "ReKontra") and
  // hides the Options button.
  virtual void offerKontra(const std::string& caption) = 0;
  virtual void setKontraBold(bool bold) = 0;
  virtual bool kontraOfferOpen() const = 0;  // visible and enabled
  // Hides the button and shows the Options button again.
  virtual void closeKontraOffer() = 0;
};

// The human's skat exchange.
class SkatExchangeWindows {
 public:
  virtual ~SkatExchangeWindows() = default;
  virtual void buildSkatPocket() = 0;
  virtual void hideSkatPocket() = 0;
  // A skat card (slot 1 or 2) face up above the pocket; card 0 hides it.
  virtual void showSkatCard(int slot, int card) = 0;
  // "Recall Skat Cards" while the skat is exchanged, "Peek at SKAT" otherwise.
  virtual void setSkatMenuRecall(bool recall) = 0;
  // A laid-away card slides into the pocket and disappears.
  virtual void dropIntoPocket(int card) = 0;
};

// Modal windows.
class GameDialogs {
 public:
  virtual ~GameDialogs() = default;
  enum class Buttons { Ok, YesNo, OkCancel };
  enum class Answer { Ok, Cancel, Yes, No };
  virtual Answer messageBox(NoticeIcon icon, const std::string& title, const std::string& text, Buttons buttons) = 0;
  // The declaration dialog; it writes trumpSuit and gameFlags (keeping the
  // Hand bit) and returns when OK is accepted or a request closed it.
  virtual void showDeclarationDialog() = 0;
  // The end-of-hand window with the two display codes; it sets tableMode 3
  // when its review menu opens and 4 when that is done.
  virtual void showEndOfHandWindow(int styleCode, int openingCode) = 0;
  // The load dialog; returns the chosen saved hand's path, "" when cancelled.
  virtual std::string chooseSavedHand() = 0;
  // The main menu in the middle of a game (modal; "Continue &Game").
  virtual void showMainMenuModal() = 0;
  // Score table window: closes it and tells whether it was open.
  virtual bool closeScoreTable() = 0;
  virtual void reopenScoreTable() = 0;
};

// Time, yielding and the screen.
class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Seconds since midnight.
  virtual double clock() = 0;
  // Lets the windows handle their events. Implementations may throw
  // ProgramEnd when the program is to end.
  virtual void yield() = 0;
  virtual void sleepMs(int milliseconds) = 0;
  struct Screen {
    int width = 0;
    int height = 0;
  };
  virtual Screen screenPixels() = 0;  // 0 x 0 when unknown
  virtual Screen layoutSize() = 0;    // the size the table is laid out for
  virtual bool resolutionForced() = 0;  // "RESOLUTION" on the command line
  // Saves nothing itself: starts a new copy of the program with the resume
  // switch and ends this one (the driver has saved the temporary hand).
  virtual void restartWithResume() = 0;
  // False once the program should stop dealing (the simulator's deal count).
  virtual bool keepPlaying() = 0;
};

// What the driver is about to wait for; the windows may use it to enable card
// input, and the headless table to let its scripted human act.
enum class HumanTurn { Bid, TakeSkat, Discard, Declare, PlayCard, EndOfHand };

class GameWindows : public TableDisplay,
                    public BiddingWindows,
                    public KontraButton,
                    public SkatExchangeWindows,
                    public GameDialogs,
                    public EventLoop,
                    public Announcer {
 public:
  virtual void humanTurn(HumanTurn turn) = 0;
  // The start-up windows, once the settings are read: the layout for the
  // screen, the splash screen (not after a restart with the resume switch),
  // the main menu and the wait for its start button, then the table window.
  virtual void startUpWindows(bool resume) = 0;
};

// Thrown by EventLoop::yield when the program ends (the main menu's quit);
// the driver lets it pass to its caller.
struct ProgramEnd {};

}  // namespace skat
