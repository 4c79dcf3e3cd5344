/*
 * Runs the Expert search for the human's pending decision on a worker thread and shows the answer
 * on the window's thread. ask() copies what the search needs and starts the worker, which posts
 * its advice back to finished(). Each change of turn raises generation_, and finished() shows an
 * answer only if its number is still the current one. At most one worker exists at a time, and a
 * joinable worker_ means that a hint is in the works. Outlines are kept in marks_, and a timer
 * removes them once the decision has been made.
 */
#include "app/hint_giver.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/hint_text.h"
#include "app/table_panels.h"
#include "dialogs/bidding_panel.h"
#include "dialogs/declaration_dialog.h"
#include "stencilbox/stencil_box.h"
#include "table/hint_mark.h"
#include "table/table_window.h"

namespace skat::app {

namespace {

// How often an outline looks whether its decision was made.
constexpr int kWatchMs = 150;

}  // namespace

HintGiver::HintGiver(const ProgramParts& parts, TablePanels& panels)
    : ProgramPart(parts), panels_(panels), watch_(new QTimer(this)) {
  watch_->setInterval(kWatchMs);
  connect(watch_, &QTimer::timeout, this, [this] {
    // The timer runs only while an outline shows, so lastAdvice_ is the advice that the outline
    // belongs to.
    if (pendingDecision() == lastAdvice_.decision) return;
    // Decided: the outline goes, and the line unless the game wrote another.
    clearMarks();
    if (table_.messageLabel(kHumanSeat) == lastHint_.toStdString()) table_.setMessageLabel(kHumanSeat, "");
  });
}

// Waits for a running search to end: destroying a std::thread that is still joinable would end the
// program, and the worker uses `this` to post its answer.
HintGiver::~HintGiver() {
  if (worker_.joinable()) worker_.join();
}

// A running search is not stopped; the raised generation_ makes finished() drop its answer. A
// repeat request waiting in askAgain_ is dropped too, as it was meant for the earlier decision.
void HintGiver::turnChanged(HumanTurn turn) {
  turn_ = turn;
  ++generation_;
  askAgain_ = false;
  clearMarks();
}

void HintGiver::setDeclarationDialog(dialogs::DeclarationDialog* dialog) {
  declaration_ = dialog;
  // Closing the dialog counts as a new decision although the turn is the same, so a hint for the
  // dialog can't appear after it has gone.
  if (dialog == nullptr) turnChanged(turn_);
}

void HintGiver::setSkatQuestionOpen(bool open) {
  skatQuestionOpen_ = open;
  if (!open) turnChanged(turn_);
}

// An open declaration dialog goes before the turn. For the others the turn alone is not enough:
// the matching panel, question or table mode must be there too, so the result becomes empty as
// soon as the human has acted, even before turnChanged is called.
std::optional<Decision> HintGiver::pendingDecision() const {
  if (declaration_) return Decision::Declare;
  switch (turn_) {
    case HumanTurn::Bid:
      if (panels_.biddingPanel() != nullptr && panels_.biddingPanel()->isOpen()) return Decision::Bid;
      break;
    case HumanTurn::TakeSkat:
      if (skatQuestionOpen_) return Decision::TakeSkat;
      break;
    case HumanTurn::Discard:
      if (state_.tableMode == kModeSkatExchange) return Decision::Discard;
      break;
    case HumanTurn::PlayCard:
      // A card that was clicked but not yet played already counts as decided.
      if (state_.clickedCard == 0 && state_.playedRank[state_.trickNumber][kHumanSeat] == 0) return Decision::PlayCard;
      break;
    default: break;
  }
  return std::nullopt;
}

void HintGiver::ask() {
  const std::optional<Decision> decision = pendingDecision();
  if (!decision) {
    table_.setMessageLabel(kHumanSeat, noDecisionText().toStdString());
    table_.announce(noDecisionText());
    return;
  }
  if (worker_.joinable()) {
    // One search at a time: a hint for a newer decision follows the one running.
    askAgain_ = true;
    return;
  }
  clearMarks();
  table_.setMessageLabel(kHumanSeat, thinkingText().toStdString());
  // The worker gets its own copy holding only what the human knows.
  GameState known = knowableCopy(state_, kHumanSeat, *decision);
  // The worker carries the number of the decision it was started for. It works on its own copies
  // of the state, decision and settings, so the game may go on meanwhile.
  const int generation = generation_;
  worker_ = std::thread([this, known = std::move(known), decision = *decision, generation, settings = settings_] {
    const Advice advice = expertChoice(known, kHumanSeat, decision, settings);
    // The queued call runs finished() on this object's thread, where widgets may be touched.
    QMetaObject::invokeMethod(
        this, [this, generation, advice] { finished(generation, advice); }, Qt::QueuedConnection);
  });
}

void HintGiver::finished(int generation, const Advice& advice) {
  // The join hardly waits, since posting this call was the worker's last act. It has to come
  // before ask() below, which would otherwise take the worker for a running one.
  if (worker_.joinable()) worker_.join();
  if (generation == generation_) {
    show(advice);
    return;
  }
  // The decision changed while the search ran: its answer is of no use.
  if (askAgain_) {
    // Example: a search for generation 4 runs, the turn changes to 5 and the human asks again. The
    // answer for 4 is dropped here and a new search starts for 5.
    askAgain_ = false;
    ask();
  }
}

bool HintGiver::humanIsSayer() const {
  const dialogs::BiddingPanel* panel = panels_.biddingPanel();
  return panel != nullptr && panel->offerButton()->isVisible();
}

void HintGiver::show(const Advice& advice) {
  const bool sayer = humanIsSayer();
  // Set before any outline is made, because the timer compares the pending decision with it.
  lastAdvice_ = advice;
  lastHint_ = hintText(state_, advice, sayer);
  table_.setMessageLabel(kHumanSeat, lastHint_.toStdString());
  table_.announce(lastHint_);
  clearMarks();
  switch (advice.decision) {
    case Decision::PlayCard:
    case Decision::Discard:
      for (const int card : advice.cards)
        if (card != 0) markControl(table_.cardPicture(card));
      break;
    case Decision::Bid: {
      dialogs::BiddingPanel* panel = panels_.biddingPanel();
      if (panel == nullptr) break;
      // Pass is the default; the button changes only when the advice is to offer or to say yes.
      QPushButton* button = panel->passButton();
      if (const BidMove move = bidMove(state_, advice, sayer); move == BidMove::Offer)
        button = panel->offerButton();
      else if (move == BidMove::Yes)
        button = panel->yesButton();
      markControl(button);
      button->setFocus();
      break;
    }
    case Decision::Declare:
      if (declaration_) {
        const int suit = trumpSuitOfGame(advice.gameType);
        // Null is sorted out by its game type first. The suits follow one another from
        // kOptionDiamonds: suit 1 gives that option itself, suit 3 the one two further on.
        const int option = isNullGameType(advice.gameType) ? dialogs::kOptionNull
                           : suit == kGrandTrumps          ? dialogs::kOptionGrand
                                                           : dialogs::kOptionDiamonds + suit - 1;
        markControl(declaration_->option(option));
        declaration_->option(option)->setFocus();
        if ((gameFlagsOfGame(advice.gameType, false) & kFlagOuvert) != 0)
          markControl(declaration_->box(dialogs::kBoxOuvert));
      }
      break;
    case Decision::TakeSkat: break;
  }
  emit hintShown(lastHint_);
}

void HintGiver::markControl(QWidget* control) {
  // A control that is missing, has no parent or is hidden gets no outline; the hint's text stands
  // without it.
  if (control == nullptr || control->parentWidget() == nullptr || !control->isVisible()) return;
  marks_.emplace_back(new table::HintMark(control));
  watch_->start();
}

void HintGiver::clearMarks() {
  // A mark that was already destroyed elsewhere, for example along with its control, reads as null
  // through the QPointer, and deleting null does nothing.
  for (const QPointer<table::HintMark>& mark : marks_) delete mark.data();
  marks_.clear();
  watch_->stop();
}

}  // namespace skat::app
