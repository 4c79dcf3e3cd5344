/*
 * Shows the skat or the played tricks on the live table while its caller waits, then puts the
 * table back. A replay is a loop in replayTricks(): replayTrick() lays one trick card by card, and
 * control_ says when the trick has stood long enough and which one follows. The pauses go through
 * wait(), which runs short event loops, so buttons and requests can change control_ and state_ in
 * the middle of a review. That is why the loops test mustEnd() on every pass and why running_
 * turns a second review away.
 */
#include "table/table_review.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "rules/tables.h"
#include "rules/text_ids.h"
#include "rules/trump_coding.h"
#include "stencil_box.h"
#include "table/table_geometry.h"
#include "table/table_window.h"

namespace skat::table {

namespace {

// The pause is given in seconds, the timers count milliseconds.
inline constexpr int kCardPauseMs = static_cast<int>(kReplayCardPause * 1000);
inline constexpr int kMarkBorderDivisor = 24;  // the mark's border: a card's width over this
inline constexpr int kMarkTextDivisor = 7;     // the mark's words: a card's height over this
inline constexpr int kMarkTextWidthInCards = 2;

// Runs while it lives: marks a review as running and clears the mark again.
class Running {
 public:
  explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
  ~Running() { flag_ = false; }
  // A copy's destructor would clear the mark while the review still runs.
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TableReview::TableReview(const GameState& state, HumanActions& actions, TableWindow& table, ReviewHost& host)
    : state_(state), actions_(actions), table_(table), host_(host) {}

bool TableReview::mustEnd() const { return host_.programEnding() || state_.anyRequest(); }

// Sleeps in slices of at most 100 ms, so that an ending program or a request is noticed soon: 250
// ms run as about 100, 100 and 50. A time of zero or less returns true at once, unless the review
// must end.
bool TableReview::wait(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!mustEnd()) {
    // Measured on the clock and not summed from the slices, so slow event handling does not
    // lengthen the wait.
    const qint64 left = milliseconds - clock.elapsed();
    if (left <= 0) return true;
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(std::min<qint64>(left, 100)), &loop, &QEventLoop::quit);
    loop.exec();
  }
  return false;
}

void TableReview::peekOrRecallSkat() {
  if (running_) return;
  if (state_.tableMode == kModeSkatExchange)
    recallSkat();
  else
    peekAtSkat();
}

void TableReview::recallSkat() {
  // The human's hand and the skat as dealt; the driver starts the exchange
  // again.
  actions_.recallSkat();
  table_.finishAnimations();
  table_.redrawTable(RedrawMode::Full, 1);
}

// Notes what it is about to cover, lays the two skat cards out, and puts everything back once the
// message box is closed.
void TableReview::peekAtSkat() {
  const DealtHand& skat = state_.dealtHands[kSkatHolder];
  // Each skat card takes two entries, 2 and 3 for the first and 4 and 5 for the second; a 0 in the
  // first of a pair means that no skat is there.
  if (skat[2] == 0 || skat[4] == 0) {
    host_.showScrollMessage(state_.text(kTextNoSkatYet));
    return;
  }
  Running running(running_);
  const std::string humanLabel = table_.messageLabel(kHumanSeat);
  const bool panelWasOpen = host_.biddingPanelOpen();
  const bool markWasVisible = table_.trickMarkVisible(kHumanSeat);
  if (panelWasOpen) host_.closeBiddingPanel();
  // The human's trick mark lies under the skat's places.
  table_.setTrickMarkVisible(kHumanSeat, false);
  int cards[3] = {0, 0, 0};
  for (int slot = 1; slot <= 2; ++slot) {
    cards[slot] = naturalCardNumber(at(skat, 2 * slot), at(skat, 2 * slot + 1));
  }
  // A skat card's picture may be in use elsewhere on the table, so its place and visibility are
  // kept for the way back. Index 0 is not used, as slots count from 1.
  struct Kept {
    QPoint place;
    bool visible = false;
  } kept[3];
  for (int slot = 1; slot <= 2; ++slot) {
    auto* picture = table_.cardPicture(cards[slot]);
    if (!picture) continue;
    kept[slot] = {picture->pos(), picture->isVisible()};
    picture->move(skatCardPlace(table_.layout(), slot));
    picture->show();
    picture->raise();
  }
  table_.setMessageLabel(kHumanSeat, state_.text(kTextTheSkatCards));
  // The box is modal: the cards lie open until the player closes it.
  host_.showMessageBox("skat", state_.text(kTextHideTheSkat));
  table_.setMessageLabel(kHumanSeat, humanLabel);
  table_.setTrickMarkVisible(kHumanSeat, markWasVisible);
  for (int slot = 1; slot <= 2; ++slot) {
    auto* picture = table_.cardPicture(cards[slot]);
    // The same test as above, so kept is read only where it was filled.
    if (!picture) continue;
    picture->move(kept[slot].place);
    picture->setVisible(kept[slot].visible);
  }
  // The answer is reset before the panel opens again; when the program ends or the hand is left,
  // the panel stays closed.
  if (panelWasOpen && !mustEnd()) {
    actions_.acceptUpTo(0);
    actions_.answerBid({});
    host_.reopenBiddingPanel();
  }
}

void TableReview::showHandsAsDealt() {
  // The human's ten cards as dealt to the play, those played included:
  // each leaves its place as the replay plays it.
  if (state_.sitOutSeat != kHumanSeat) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      auto* picture = table_.cardPicture(table_.slotPicture(kHumanSeat, slot));
      if (!picture) continue;
      picture->move(handPlace(table_.layout(), slot));
      picture->show();
      picture->raise();
    }
  }
  if (endOfHandOpen_) {
    for (int seat = 1; seat <= 3; ++seat)
      if (seat != state_.sitOutSeat) table_.showOpenHand(seat, OpenHandRequest::afterTricks(1));
  }
}

// Cards are laid in playing order, then the trick stands until control_ lets it go, and at the end
// the cards it showed are hidden again.
void TableReview::replayTrick(int t) {
  const int leader = at(state_.trickLeader, t);
  std::vector<int> shown;
  QElapsedTimer trickClock;
  trickClock.start();
  bool any = false;
  for (int k = 0; k < 4 && !mustEnd() && !control_.ended; ++k) {
    // Seats go round from the leader: leader 3 gives 3, 4, 1, 2. Without a leader (0) they are
    // simply 1 to 4.
    const int seat = leader >= 1 ? (leader - 1 + k) % 4 + 1 : k + 1;
    const int rank = at(state_.playedRank, t, seat);
    // Rank 0 means that the seat has no card in this trick; it is passed over without a pause.
    if (rank == 0) continue;
    const int card = cardNumber(state_, rank, at(state_.playedSuit, t, seat));
    if (auto* picture = table_.cardPicture(card)) {
      picture->move(trickPlace(table_.layout(), seat));
      picture->show();
      picture->raise();
      shown.push_back(card);
    }
    any = true;
    // Leaves the loop but not the method, so that the cards already laid are still hidden below.
    if (!wait(kCardPauseMs)) break;
  }
  // The marks come after the last card, and a trick without any card shows none and is not waited
  // for.
  if (any) showMarks(t);
  // The trick stays until the delay has run, the replay goes on, or it
  // steps back; while paused only Forward and Back end the wait.
  while (any && !mustEnd() && !control_.waitOver(trickClock.elapsed() / 1000.0)) {
    if (!wait(50)) break;
  }
  hideMarks();
  for (int card : shown)
    if (auto* picture = table_.cardPicture(card)) picture->hide();
}

void frameReplayMark(TableWindow& table, ReplayMarkWidgets& widgets, const ReplayMark& mark) {
  // Without a picture on a parent there is nothing to frame, and the widgets stay as they were.
  auto* picture = table.cardPicture(mark.card);
  if (!picture || !picture->parentWidget()) return;
  QWidget* surface = picture->parentWidget();
  // Both widgets are made together, so testing the frame is enough. The surface owns them as their
  // parent.
  if (!widgets.frame) {
    auto* frame = new QFrame(surface);
    // The style sheets below select by these object names, so the names must match.
    frame->setObjectName("replayMark");
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    widgets.frame = frame;
    auto* caption = new QLabel(surface);
    caption->setObjectName("replayMarkText");
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignCenter);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    widgets.caption = caption;
  }
  const QRect place = picture->geometry();
  // A card 72 pixels wide gets a border of 3, a narrower one the minimum of 2.
  const int border = std::max(2, place.width() / kMarkBorderDivisor);
  widgets.frame->setStyleSheet(
      QString("QFrame#replayMark { border: %1px solid rgb(220, 20, 20); background: transparent; }").arg(border));
  // Larger than the card by the border on each side, so the line runs round the card and not over
  // it.
  widgets.frame->setGeometry(place.adjusted(-border, -border, border, border));
  const QString text = QString::fromStdString(mark.text);
  widgets.frame->setAccessibleName(text);
  // The words stand left of the card, on a dark ground that reads over
  // whatever lies there.
  QLabel* caption = widgets.caption;
  QFont font = caption->font();
  font.setPixelSize(std::max(9, place.height() / kMarkTextDivisor));
  font.setBold(true);
  caption->setFont(font);
  caption->setStyleSheet(QString("QLabel#replayMarkText { color: rgb(255, 235, 120); background: rgba(0, 0, 0, 190);"
                                 " border: %1px solid rgb(220, 20, 20); padding: %2px; }")
                             .arg(std::max(1, border / 2))
                             .arg(border));
  caption->setText(text);
  caption->setAccessibleName(text);
  const int width = place.width() * kMarkTextWidthInCards;
  caption->setFixedWidth(width);
  // With the width fixed only the height follows the wrapped text. Font, style and text must be
  // set before this, and the move below needs the height it yields.
  caption->adjustSize();
  const int gap = 2 * border;
  // For a card at x 200, 72 wide with a border of 3, the words are 144 wide and start at 200 - 6 -
  // 144 = 50. Near the left edge they start at 0 and may reach over the card.
  const int x = std::max(0, place.left() - gap - width);
  caption->move(x, place.center().y() - caption->height() / 2);
  picture->raise();
  widgets.frame->show();
  widgets.frame->raise();
  caption->show();
  caption->raise();
}

void TableReview::showMarks(int t) {
  // Only the first mark found for the trick is shown.
  for (const ReplayMark& mark : marks_) {
    if (mark.trick != t) continue;
    frameReplayMark(table_, markWidgets_, mark);
    // The replay waits at a marked card until the player goes on.
    control_.stop();
    return;
  }
}

// The widgets are hidden and kept for the next mark; before the first mark there are none.
void TableReview::hideMarks() {
  if (markWidgets_.frame) markWidgets_.frame->hide();
  if (markWidgets_.caption) markWidgets_.caption->hide();
}

void TableReview::replayMarked(const std::vector<ReplayMark>& marks) {
  // Tested before marks_ is set, so that a refused call leaves the running replay its marks.
  if (running_) return;
  marks_ = marks;
  replayTricks(false);
  // The replay has ended by now; emptied, the list leaves the next plain replay without marks.
  marks_.clear();
}

void TableReview::replayTricks(bool lastOnly) {
  if (running_) return;
  control_.begin();
  if (state_.tableMode == kModeSkatExchange || state_.tableMode == kModeDealing || state_.biddingInProgress) {
    host_.showScrollMessage(state_.text(kTextNothingPlayedYet));
    return;
  }
  Running running(running_);
  const int modeBefore = state_.tableMode;
  // Only play itself changes to the review mode; a review from another mode keeps that mode.
  if (state_.tableMode == kModePlaying) actions_.setTableMode(kModeTableReview);
  const std::string humanLabel = table_.messageLabel(kHumanSeat);
  table_.setMessageLabel(kHumanSeat, "");
  table_.finishAnimations();
  table_.redrawTable(RedrawMode::HideTrick, 1);
  for (int seat = 1; seat <= 4; ++seat) table_.setTrickMarkVisible(seat, false);
  if (!lastOnly) showHandsAsDealt();

  // Before the first trick the number is raised to 1, past the last it is cut to kTricks, so it
  // can index the tables.
  const int last = std::clamp(state_.trickNumber, 1, kTricks);
  const int declarer = state_.declarerSeat;
  const bool computerDeclarer = declarer >= 1 && declarer <= 3;
  // A computer Null Ouvert declarer plays with its hand open: the replay
  // shows it as it was after each trick, and lays it open again at the end.
  const bool openNullDeclarer =
      computerDeclarer && (state_.kind() == kKindNullOuvert || (state_.isNullGame() && state_.nullSettled));
  // With trick 5 as the last, lastOnly starts at 4; with only one trick it starts at 1.
  int t = lastOnly && last > 1 ? last - 1 : 1;
  host_.showReplayPanel(t);
  while (t <= last && !mustEnd() && !control_.ended) {
    if (openNullDeclarer && state_.trickNumber > 1 && !endOfHandOpen_)
      table_.showOpenHand(declarer, OpenHandRequest::afterTricks(t));
    host_.showReplayPanel(t);
    replayTrick(t);
    // The control may also step back, so t need not rise from pass to pass.
    t = control_.nextTrick(t);
  }

  host_.hideReplayPanel();
  // With the program ending the table is not restored; running_ is still cleared as the method
  // returns.
  if (host_.programEnding()) return;
  if (computerDeclarer && state_.kind() == kKindNullOuvert && state_.trickNumber > 1 && !state_.nullSettled)
    table_.showOpenHand(declarer, OpenHandRequest::layOpen());
  // Back in play before the hand is drawn again, so that the keyboard's mark
  // comes back on it.
  if (modeBefore == kModePlaying && state_.tableMode == kModeTableReview) actions_.setTableMode(kModePlaying);
  table_.redrawTable(RedrawMode::HandAndTrick, 1);
  for (int seat = 1; seat <= 4; ++seat) {
    // A seat gets its trick mark back only where it has no card in the last trick, plays in this
    // hand, and no review menu or end-of-hand window is open.
    const bool played = at(state_.playedRank, last, seat) != 0;
    if (seat != state_.sitOutSeat && !played && state_.tableMode != kModeReviewMenuOpen &&
        state_.tableMode != kModeReviewAgain && !endOfHandOpen_)
      table_.setTrickMarkVisible(seat, true);
  }
  table_.setMessageLabel(kHumanSeat, humanLabel);
}

}  // namespace skat::table
