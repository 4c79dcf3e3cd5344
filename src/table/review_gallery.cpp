/*
 * Stages five scenes from hand-filled game states and saves a picture of each from a real
 * TableWindow. A seeded deal gives the cards, the sample functions write bids and scores, and
 * declare() followed by playTricks() carries a game to the wanted trick. A scene's window is
 * opened before its panel is built, because the panel takes the window's layout. Each scene has
 * its own block, so its window and state are gone before the next one starts.
 */
#include "table/review_gallery.h"

#include <QApplication>
#include <QCoreApplication>
#include <iterator>

#include "driver/deal.h"
#include "driver/game_state_actions.h"
#include "rules/card_names.h"
#include "rules/hand_sort.h"
#include "rules/random_source.h"
#include "rules/requests.h"
#include "rules/seating.h"
#include "rules/tables.h"
#include "rules/trick_rules.h"
#include "rules/trump_coding.h"
#include "table/bid_review.h"
#include "table/replay_panel.h"
#include "table/score_card_panel.h"
#include "table/table_review.h"
#include "table/table_window.h"

namespace skat::table {

namespace {

// Four players, seat 1 sits out; the same cards on every run.
GameState sampleState(const ui::GallerySetup& setup) {
  GameState s;
  if (setup.texts != nullptr) s.textTable = *setup.texts;
  s.language = setup.language;
  s.cardFaces = setup.cardFaces;
  s.playerCount = 4;
  s.middlehandSeat = 2;  // the deal moves it on to seat 3; seat 1 deals and sits out
  s.playerNames = {"", "Joe", "Bob", "Sam", s.text(kTextYou).empty() ? "You" : s.text(kTextYou)};
  DeterministicRandom random(11);
  newDeal(s, random);
  return s;
}

// The bidding that the bids review and the replay show: Bob holds 22 and
// wins at 23 when the human passes.
void sampleBidding(GameState& s) {
  // Indexed by round, then seat: a bare number is a bid, the number plus kBidSaidYes is the answer
  // that holds it. Seat 3 bids 18 and 20 against seat 2 and passes in round 3; seat 4 bids 22,
  // which seat 2 holds, then 23, on which seat 2 passes. So seat 4 is the declarer at 23.
  s.bidHistory[1][3] = 18;
  s.bidHistory[1][2] = 18 + kBidSaidYes;
  s.bidHistory[2][3] = 20;
  s.bidHistory[2][2] = 20 + kBidSaidYes;
  s.bidHistory[3][3] = kBidPassed;
  s.bidHistory[4][4] = 22;
  s.bidHistory[4][2] = 22 + kBidSaidYes;
  s.bidHistory[5][4] = 23;
  s.bidHistory[5][2] = kBidPassed;
  s.firstPassRound = 3;
  s.bidRound = 5;
  s.sayerSeat = 4;
  s.bidValue = 23;
  s.declarerSeat = 4;
}

void sampleScores(GameState& s) {
  const int history[][4] = {{0, 0, 0, 0},    {0, 0, 24, 0},    {0, 0, 24, -46},   {60, 0, 24, -46},
                            {60, 0, 24, 2},  {999, 0, 0, 0},   {0, 0, 0, 0},      {0, -36, 0, 0},
                            {0, -36, 0, 48}, {0, -36, 35, 48}, {-72, -36, 35, 48}};
  // Oldest first in the list; the newest group is entries 5..8, the running
  // scores entries 1..4.
  const int groups = static_cast<int>(std::size(history));
  // The list runs oldest first and the history newest first, so g is turned round: g = 0 lands in
  // entries 45 to 48, g = 10 in 5 to 8.
  for (int g = 0; g < groups; ++g) {
    for (int seat = 0; seat < 4; ++seat) at(s.scoreHistory, 5 + 4 * (groups - 1 - g) + seat) = history[g][seat];
  }
  for (int seat = 1; seat <= 4; ++seat) s.scoreHistory[seat] = history[groups - 1][seat - 1];
}

// Must run before playTricks(), which starts from the leaderSeat set here. Trumps are coded before
// the sort so that the hands are ordered for the declared game; trump suit 0, as in the Null
// Ouvert scene, leaves the cards uncoded.
void declare(GameState& s, int declarer, int trumpSuit, int gameFlags) {
  s.declarerSeat = declarer;
  s.trumpSuit = trumpSuit;
  s.gameFlags = gameFlags;
  s.leaderSeat = forehandSeat(s);
  for (int holder = 1; holder <= kHolders; ++holder) {
    if (trumpSuit != 0) encodeTrumps(s, holder, trumpSuit);
    if (holder <= 4) sortHand(s, holder);
  }
}

// Plays whole tricks: every seat its first card that may be played; the
// trick's winner leads the next.
void playTricks(GameState& s, int tricks) {
  int leader = s.leaderSeat;
  for (int t = 1; t <= tricks; ++t) {
    s.trickNumber = t;
    at(s.trickLeader, t) = leader;
    int seat = leader;
    for (int n = 0; n < 3; ++n, seat = nextPlayingSeat(s, seat)) {
      for (int slot = 1; slot <= kSlots; ++slot) {
        if (!isLegalPlay(s, seat, slot, n == 0)) continue;
        const int rank = s.handRank[slot][seat];
        s.playedRank[t][seat] = rank;
        s.playedSuit[t][seat] = s.handSuit[slot][seat];
        // The slot keeps its card as rank * 10 + suit, and rank 0 marks it as played: rank 5, suit
        // 3 leaves 53 and 0. The trick's record is written first because this overwrites the suit.
        s.handSuit[slot][seat] = rank * 10 + s.handSuit[slot][seat];
        s.handRank[slot][seat] = 0;
        // Set by the lead before the other two seats choose, as their legal cards depend on it.
        if (n == 0) s.ledSuit = s.playedSuit[t][seat];
        break;
      }
    }
    int bestRank = s.playedRank[t][leader];
    int bestSuit = s.playedSuit[t][leader];
    for (int other = 1; other <= kSeats; ++other) {
      const int rank = s.playedRank[t][other];
      if (rank != 0 && beatsBestCard(rank, s.playedSuit[t][other], bestRank, bestSuit, s.trumpSuit)) {
        bestRank = rank;
        bestSuit = s.playedSuit[t][other];
      }
    }
    leader = trickWinner(s, t, bestRank, bestSuit);
    ++at(s.tricksWon, leader);
  }
  // Leaves the state between tricks. The winner of trick t is stored as the leader of t + 1, so
  // after four tricks entry 5 names the fourth winner; the score board counts finished tricks by
  // these entries.
  s.trickNumber = tricks + 1;
  at(s.trickLeader, tricks + 1) = leader;
}

// Seat 2's clubs game after the bidding sample, four tricks played: the
// replay's pages.
GameState clubsGameAfterFourTricks(const ui::GallerySetup& setup) {
  GameState s = sampleState(setup);
  sampleBidding(s);
  s.declarerSeat = 2;
  declare(s, 2, kClubs, kKindSuit);
  playTricks(s, 4);
  return s;
}

void openTable(TableWindow& table, const ui::GallerySetup& setup) {
  table.resize(setup.screen.width, setup.screen.height);
  table.applyLayout(setup.layout());
  table.show();
}

// The replay of trick `trick`: the trick's cards at their places, the panel
// over the table.
void showReplay(TableWindow& table, ReplayPanel& panel, GameState& s, int trick) {
  s.tableMode = kModeTableReview;  // as during a replay: the hand is not sorted again
  table.redrawTable(RedrawMode::HideTrick, 1);
  for (int seat = 1; seat <= 4; ++seat) {
    // Done before the rank test so that a seat without a card loses its mark too.
    table.setTrickMarkVisible(seat, false);
    const int rank = at(s.playedRank, trick, seat);
    if (rank == 0) continue;
    const int suit = at(s.playedSuit, trick, seat);
    table.showCardAtTrickPlace(seat, cardNumber(s, rank, suit));
  }
  table.setMessageLabel(kHumanSeat, "");
  panel.setSpeed(80);
  panel.setTrick(trick);
  panel.show();
  panel.raise();
}

}  // namespace

void reviewGalleryShots(const ui::GallerySetup& setup) {
  {
    GameState s = sampleState(setup);
    sampleBidding(s);
    GameStateActions actions(s);
    TableWindow table(s, actions, setup.programFolder);
    openTable(table, setup);
    table.redrawTable(RedrawMode::Full, 1);
    table.showBidPanels(bidReviewTexts(s));
    ui::saveShot(table, setup, "table-bids-review");
  }
  {
    GameState s = clubsGameAfterFourTricks(setup);
    GameStateActions actions(s);
    TableWindow table(s, actions, setup.programFolder);
    openTable(table, setup);
    // Declared after the table so that it is destroyed first: a parent widget deletes the children
    // it still has, and this one is on the stack.
    ReplayPanel panel(table.layout(), table.pictures(), s.textTable, s.language, table.surface());
    showReplay(table, panel, s, 3);
    ui::saveShot(table, setup, "table-replay-panel");
  }
  {
    // The review of the human's play steps through the tricks with its
    // costly card marked.
    GameState s = clubsGameAfterFourTricks(setup);
    GameStateActions actions(s);
    TableWindow table(s, actions, setup.programFolder);
    openTable(table, setup);
    ReplayPanel panel(table.layout(), table.pictures(), s.textTable, s.language, table.surface());
    // The trick in which the human played a card of a suit it still holds
    // more of: one of those is the better card.
    int trick = 3;
    // The fallback when the search below finds nothing: trick 3, with the card played in trick 4
    // as the better one.
    int card = cardNumber(s, at(s.playedRank, 3, kHumanSeat), at(s.playedSuit, 3, kHumanSeat));
    int better = cardNumber(s, at(s.playedRank, 4, kHumanSeat), at(s.playedSuit, 4, kHumanSeat));
    for (int t = 1; t <= 4; ++t) {
      const int played = cardNumber(s, at(s.playedRank, t, kHumanSeat), at(s.playedSuit, t, kHumanSeat));
      // These are the cards left after four tricks, so each was also in the hand at trick t. The
      // search doesn't stop at a match; the last one, by trick and then by slot, is kept.
      for (int slot = 1; slot <= kSlots; ++slot) {
        const int other = s.handRank[slot][kHumanSeat] == 0 ? 0 : cardNumberAt(s, kHumanSeat, slot);
        // Jacks are left out on both sides because in a suit game they are trumps, not cards of
        // their printed suit.
        if (other != 0 && cardOfNumber(other).suit == cardOfNumber(played).suit && cardOfNumber(other).rank != kJack &&
            cardOfNumber(played).rank != kJack) {
          trick = t;
          card = played;
          better = other;
        }
      }
    }
    showReplay(table, panel, s, trick);
    const char* context = "skat::dialogs::PlayReviewWindow";
    // The 10 points are a fixed sample, not worked out from the cards.
    const QString text = QCoreApplication::translate(context, "Cost %1; better: %2")
                             .arg(QCoreApplication::translate(context, "%1 points").arg(10),
                                  QString::fromStdString(cardName(s, better)));
    ReplayMarkWidgets widgets;
    frameReplayMark(table, widgets, {trick, card, text.toStdString()});
    panel.raise();
    ui::saveShot(table, setup, "table-replay-costly-card");
  }
  {
    GameState s = sampleState(setup);
    sampleBidding(s);
    declare(s, 2, 0, kKindNullOuvert | kFlagOuvert);
    s.bidValue = 46;
    playTricks(s, 3);
    GameStateActions actions(s);
    TableWindow table(s, actions, setup.programFolder);
    openTable(table, setup);
    ReplayPanel panel(table.layout(), table.pictures(), s.textTable, s.language, table.surface());
    showReplay(table, panel, s, 2);
    // Three tricks are played but the replay stands at trick 2, so the request names two tricks.
    table.showOpenHand(2, OpenHandRequest::afterTricks(2));
    table.finishAnimations();
    panel.raise();
    ui::saveShot(table, setup, "table-replay-null-ouvert");
  }
  {
    GameState s = sampleState(setup);
    sampleBidding(s);
    sampleScores(s);
    GameStateActions actions(s);
    TableWindow table(s, actions, setup.programFolder);
    openTable(table, setup);
    table.redrawTable(RedrawMode::Full, 1);
    QApplication::processEvents();
    ScoreCardPanel card(table.layout(), setup.programFolder, table.surface());
    // With no table picture passed, showCard() grabs the parent for the card's margin, so the
    // table is drawn and its events are processed first. reviewScoreCard() would wait here for a
    // click in its message box.
    card.showCard(s, s.playerCount, s.playerNames);
    ui::saveShot(table, setup, "table-score-card");
  }
}

}  // namespace skat::table
