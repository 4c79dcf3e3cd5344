// Everything the game driver shows or asks goes through these interfaces,
// one per role, so that different window objects can implement them: the
// Qt program splits them over the table window, its dialogs and its event
// loop; the headless table of the tests and the simulator implements them all.
//
// The driver never learns what the human did from a return value of a
// display call: the windows tell the port of rules/human_actions.h, which
// writes the fields of the game state that the calls below name, and the
// driver reads them at its wait points after a yield. The only exceptions
// are the modal message boxes and the load dialog, which answer directly as
// a toolkit's do. The windows hold the game state read-only: the port is
// their only way to change it.
//
// One card format crosses this interface: card numbers 1..32 (rank + 8 x
// suit - 14 in natural coding, see cardNumber in rules/trump_coding.h), 0 for
// none. One seat numbering: seats 1 (left), 2 (top), 3 (right), 4 (the human).
#pragma once

#include <string>
#include <string_view>

#include "players/announcer.h"
#include "storage/notice.h"

namespace skat {

// redrawTable's modes.
enum class RedrawMode {
  Full = 0,          // score board, bid line, fans, the human's hand, the trick
  HideTrick = 1,     // as Full, without the current trick's cards
  HideAllFirst = 2,  // every card face and fan hidden first
  ScoresOnly = 3,    // score board and bid line only
  HandAndTrick = 4,  // the human's hand and the trick, no fans or name labels
  FansAndHand = 5,   // fans and the human's hand, no trick cards, trick marks hidden
  Clear = 9,         // hide every card, fan and bid panel; empty the message labels
};

// What showOpenHand does with a computer seat's hand: lay it open, also play
// the card of one slot from it to the trick, or show it as it was after a
// number of tricks (the review). code() is the number the rules use: 0, the
// slot 1..19, or 19 + tricks.
class OpenHandRequest {
 public:
  static constexpr OpenHandRequest layOpen() { return OpenHandRequest(0); }
  static constexpr OpenHandRequest playSlot(int slot) { return OpenHandRequest(slot); }
  static constexpr OpenHandRequest afterTricks(int tricks) { return OpenHandRequest(19 + tricks); }
  constexpr int code() const { return code_; }
  constexpr bool playsCard() const { return code_ >= 1 && code_ <= 19; }
  constexpr int slot() const { return playsCard() ? code_ : 0; }
  constexpr bool isReview() const { return code_ >= 20; }
  constexpr int tricks() const { return isReview() ? code_ - 19 : 0; }

 private:
  explicit constexpr OpenHandRequest(int code) : code_(code) {}
  int code_;
};

// The table: cards, labels, the bid line and the trick places. Card
// movements are animated by the windows, which choose their steps and timing
// from the card speed; the driver waits while animationRunning() is true, as
// it waits for a talk bubble. No call here writes the game state.
class TableDisplay {
 public:
  virtual ~TableDisplay() = default;
  // Redraws score board and bid line and, by mode, fans, hand and trick.
  // The flag is passed on by the callers and not used by the display.
  virtual void redrawTable(RedrawMode mode, int flag) = 0;
  // The one-line message label of a seat 1..4.
  virtual void setMessageLabel(int seat, const std::string& text) = 0;
  virtual std::string messageLabel(int seat) const = 0;
  // Whether the seat's message label starts with `prefix` (asked at every
  // card, so it does not copy the text).
  virtual bool messageLabelStartsWith(int seat, std::string_view prefix) const = 0;
  enum class BidLineColour { Normal, Black };
  virtual void setBidLine(const std::string& text, BidLineColour colour) = 0;
  // The outline at a seat's trick place that shows where its card will land.
  virtual void setTrickMarkVisible(int seat, bool visible) = 0;
  // A computer seat's card appears at its trick place at once; the seat's
  // fan of backs is thinned.
  virtual void showCardAtTrickPlace(int seat, int card) = 0;
  // The human's card moves from the hand to the human's trick place
  // (animated).
  virtual void moveHumanCardToTrick(int card) = 0;
  // Lays a computer seat's hand open, also playing a card from it to the
  // trick (animated), or shows it as it was after some tricks.
  virtual void showOpenHand(int seat, OpenHandRequest request) = 0;
  // Removes the cards of the trick just gathered from the trick places.
  virtual void clearTrickPlaces() = 0;
  // True while a card movement (to the trick, into the skat pocket) runs.
  virtual bool animationRunning() const = 0;
  // Ends every running movement at once, the cards at their ends (a request
  // cuts the driver's waiting short).
  virtual void finishAnimations() = 0;
};

// The bidding: the panel of the human's answers, the markers, talk bubbles.
class BiddingWindows {
 public:
  virtual ~BiddingWindows() = default;
  struct PanelSetup {
    bool humanIsSayer = false;     // Offer and the bid scroll bar, else Yes
    int bidScroll = 18;            // the offered bid's starting value
    bool acceptRowVisible = true;  // the accept-up-to controls
    std::string acceptButtonCaption;
  };
  // Shows the panel without blocking. Its buttons write bidPanelAnswer (see
  // rules/bidding_state.h) or acceptUpToLimit, and the request flags; then it
  // closes.
  virtual void showBiddingPanel(const PanelSetup& setup) = 0;
  virtual void closeBiddingPanel() = 0;
  // The speaker (listener false) or listener marker at a seat; seat 0 hides it.
  virtual void placeBidMarker(int seat, bool listener) = 0;
  // Shows a talk bubble at a seat; the driver waits while talkBubbleOpen().
  virtual void showTalkBubble(int seat, const std::string& text) = 0;
  virtual bool talkBubbleOpen() = 0;
};

// The Kontra button of the table. Its click writes kontraState (3 after
// Kontra, 7 after Re) by the click rule of rules/kontra_click.h (kontraClicked).
class KontraButton {
 public:
  virtual ~KontraButton() = default;
  // Shows the button enabled with the caption ("Kontra" or "ReKontra"),
  // blinking by its own timer while it is offered, and hides the Options
  // button.
  virtual void offerKontra(const std::string& caption) = 0;
  virtual bool kontraOfferOpen() const = 0;  // visible and enabled
  // Hides the button and shows the Options button again.
  virtual void closeKontraOffer() = 0;
};

// The human's skat exchange. The table's card clicks write clickedCard
// (only while cardInputLocked is clear); "Recall Skat Cards" puts the dealt
// hand and skat back and sets recallSkat.
class SkatExchangeWindows {
 public:
  virtual ~SkatExchangeWindows() = default;
  virtual void buildSkatPocket() = 0;
  virtual void hideSkatPocket() = 0;
  // A skat card (slot 1 or 2) face up above the pocket; card 0 hides it.
  virtual void showSkatCard(int slot, int card) = 0;
  // "Recall Skat Cards" while the skat is exchanged, "Peek at SKAT" otherwise.
  virtual void setSkatMenuRecall(bool recall) = 0;
  // A laid-away card slides into the pocket and disappears (animated; see
  // TableDisplay::animationRunning).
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
  // Hand bit) and returns when OK is accepted, or when a request closed it
  // (it then sets declarationPending and the driver shows it again).
  virtual void showDeclarationDialog() = 0;
  // The end-of-hand window with the two display codes; it sets tableMode 3
  // while its review menu is open and 4 when that is done.
  virtual void showEndOfHandWindow(int styleCode, int openingCode) = 0;
  // The load dialog; returns the chosen saved hand's path, "" when cancelled.
  virtual std::string chooseSavedHand() = 0;
  // The main menu in the middle of a game (modal; "Continue &Game"). It may
  // write the settings (the option dialogs) and the request flags.
  virtual void showMainMenuModal() = 0;
  // Score table window: closes it and tells whether it was open.
  virtual bool closeScoreTable() = 0;
  virtual void reopenScoreTable() = 0;
};

// Time, yielding and the screen. Every yield lets the windows run their
// event handlers, which may write the fields named above.
class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Seconds since midnight.
  virtual double clock() = 0;
  // Lets the windows handle their pending events and returns. Throws
  // ProgramEnd (on the driver's side, never through a window's handler)
  // once the program is to end.
  virtual void yield() = 0;
  virtual void sleepMs(int milliseconds) = 0;
  // Sleeps until the windows have handled an event or boundMs have passed,
  // whichever comes first; for waits on the human, which must not keep a
  // processor busy. Throws ProgramEnd like yield.
  virtual void waitForEvent(int boundMs) = 0;
  struct Screen {
    int width = 0;
    int height = 0;
  };
  virtual Screen screenPixels() = 0;    // 0 x 0 when unknown
  virtual Screen layoutSize() = 0;      // the size the table is laid out for
  virtual bool resolutionForced() = 0;  // a screen resolution on the command line
  // Saves nothing itself (the driver has saved the temporary hand): starts a
  // new copy of the program with the resume switch and ends this one by
  // throwing ProgramEnd; it never returns.
  [[noreturn]] virtual void restartWithResume() = 0;
  // False once the program should stop dealing (the simulator's deal count).
  virtual bool keepPlaying() = 0;
};

// What the driver is about to wait for; the windows may use it to enable card
// input, and the headless table to let its scripted human act.
enum class HumanTurn { Bid, TakeSkat, Discard, Declare, PlayCard, EndOfHand };

// The course of the session: the start-up windows and the human's turns.
class GameFlow {
 public:
  virtual ~GameFlow() = default;
  virtual void humanTurn(HumanTurn turn) = 0;
  // The start-up windows, once the settings are read: the layout for the
  // screen, the splash screen (not after a restart with the resume switch),
  // the main menu and the wait for its start button, then the table window.
  // The main menu and its dialogs may write the settings.
  virtual void startUpWindows(bool resume) = 0;
};

// All roles in one object (the headless table).
class GameWindows : public TableDisplay,
                    public BiddingWindows,
                    public KontraButton,
                    public SkatExchangeWindows,
                    public GameDialogs,
                    public EventLoop,
                    public Announcer,
                    public GameFlow {};

// The driver's references to the windows, one per role.
struct WindowRoles {
  TableDisplay& table;
  BiddingWindows& bidding;
  KontraButton& kontra;
  SkatExchangeWindows& skat;
  GameDialogs& dialogs;
  EventLoop& loop;
  Announcer& announcer;
  GameFlow& flow;

  WindowRoles(TableDisplay& table_, BiddingWindows& bidding_, KontraButton& kontra_, SkatExchangeWindows& skat_,
              GameDialogs& dialogs_, EventLoop& loop_, Announcer& announcer_, GameFlow& flow_)
      : table(table_),
        bidding(bidding_),
        kontra(kontra_),
        skat(skat_),
        dialogs(dialogs_),
        loop(loop_),
        announcer(announcer_),
        flow(flow_) {}
  // Every role from one object.
  WindowRoles(GameWindows& all)  // NOLINT(google-explicit-constructor): one object serves every role
      : WindowRoles(all, all, all, all, all, all, all, all) {}
};

// Thrown by EventLoop::yield and waitForEvent when the program ends (the main
// menu's quit, the window closed, a restart); the driver lets it pass to its
// caller.
struct ProgramEnd {};

}  // namespace skat
