// The review on the table: the replay shows each trick's cards in turn,
// Peek at SKAT shows the skat and puts everything back, Recall Skat Cards
// restores the dealt hand, and a review neither runs twice nor outlives the
// program.
#include "table/table_review.h"
#include "driver/game_state_actions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <set>

#include "driver/deal.h"
#include "rules/random_source.h"
#include "rules/trump_coding.h"
#include "stencil_box.h"
#include "table/table_geometry.h"
#include "table/table_window.h"

namespace skat::table {
namespace {

// The rest of the program as a review sees it: a test watches the replay
// panel's tricks and the OK box, reads the scroll message, and ends the
// program when it wants.
struct FakeHost : ReviewHost {
  std::function<void(int trick)> replayPanelShown;
  std::function<void()> messageBoxShown;
  std::string scrollMessage;
  bool ending = false;

  bool programEnding() const override { return ending; }
  void showScrollMessage(const std::string& text) override { scrollMessage = text; }
  void showMessageBox(const std::string&, const std::string&) override {
    if (messageBoxShown) messageBoxShown();
  }
  void showReplayPanel(int trick) override {
    if (replayPanelShown) replayPanelShown(trick);
  }
  void hideReplayPanel() override {}
  bool biddingPanelOpen() const override { return false; }
  void closeBiddingPanel() override {}
  void reopenBiddingPanel() override {}
};

struct ReviewFixture {
  GameState state;
  GameStateActions actions{state};
  std::unique_ptr<TableWindow> table;
  std::vector<std::set<int>> trickCards{{}};  // [trick 1..]: the cards played to it

  ReviewFixture() {
    state.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
    state.playerCount = 3;
    state.sitOutSeat = 2;
    state.middlehandSeat = 1;
    DeterministicRandom random(9);
    newDeal(state, random);
    table = std::make_unique<TableWindow>(state, actions, SKAT_PROGRAM_FOLDER);
    table->resize(1024, 768);
    table->applyLayout(ui::layoutForScreen(1024, 768));
    table->show();
  }

  // Plays `tricks` tricks, each seat its first card, led by seat 1.
  void playTricks(int tricks) {
    state.tableMode = kModePlaying;
    for (int t = 1; t <= tricks; ++t) {
      std::set<int> cards;
      state.trickLeader[static_cast<std::size_t>(t)] = 1;
      for (int seat : {1, 3, 4}) {
        for (int slot = 1; slot <= kSlots; ++slot) {
          const auto sl = static_cast<std::size_t>(slot);
          const auto st = static_cast<std::size_t>(seat);
          const int rank = state.handRank[sl][st];
          if (rank == 0) continue;
          cards.insert(cardNumberAt(state, seat, slot));
          state.playedRank[static_cast<std::size_t>(t)][st] = rank;
          state.playedSuit[static_cast<std::size_t>(t)][st] = state.handSuit[sl][st];
          state.handSuit[sl][st] = rank * 10 + state.handSuit[sl][st];
          state.handRank[sl][st] = 0;
          break;
        }
      }
      state.trickLeader[static_cast<std::size_t>(t + 1)] = 1;
      trickCards.push_back(cards);
    }
    state.trickNumber = tricks + 1;
    table->redrawTable(RedrawMode::Full, 1);
  }

  // The cards lying at the trick places.
  std::set<int> cardsOnTrickPlaces() const {
    std::set<int> cards;
    for (int card = 1; card <= kCardsInDeck; ++card) {
      auto* picture = table->cardPicture(card);
      if (!picture->isVisible()) continue;
      for (int seat = 1; seat <= 4; ++seat)
        if (picture->pos() == trickPlace(table->layout(), seat)) cards.insert(card);
    }
    return cards;
  }
};

TEST(TableReview, TheReplayShowsEachTricksCardsInTurn) {
  ReviewFixture f;
  f.playTricks(3);
  int shownTrick = 0;
  std::map<int, std::set<int>> seen;  // trick -> every card seen on the trick places
  bool foreign = false;
  FakeHost host;
  host.replayPanelShown = [&](int trick) { shownTrick = trick; };
  TableReview review(f.state, f.actions, *f.table, host);
  review.control().setSpeed(100);  // 0.1 s after each trick
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (int card : f.cardsOnTrickPlaces()) {
      seen[shownTrick].insert(card);
      if (shownTrick >= 1 && shownTrick <= 3 && !f.trickCards[static_cast<std::size_t>(shownTrick)].contains(card))
        foreign = true;
    }
    // A second replay while one runs is refused at once.
    review.replayTricks(false);
  });
  watch.start(20);
  review.replayTricks(false);
  watch.stop();
  EXPECT_FALSE(foreign);
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(seen[t], f.trickCards[static_cast<std::size_t>(t)]) << "trick " << t;
  EXPECT_FALSE(review.running());
  EXPECT_EQ(f.state.tableMode, kModePlaying);
}

// The review of the human's play marks its costly card: a red frame round
// the card and the mark's words beside it while its trick shows, the replay
// paused there until Forward, and neither once the replay goes on.
TEST(TableReview, TheMarkedCardIsFramedWhileItsTrickShows) {
  ReviewFixture f;
  f.playTricks(3);
  f.table->setMessageLabel(kHumanSeat, "before");
  const int card = *f.trickCards[2].begin();
  int shownTrick = 0;
  std::set<int> framedTricks;
  bool framedRight = true;
  FakeHost host;
  host.replayPanelShown = [&](int trick) { shownTrick = trick; };
  TableReview review(f.state, f.actions, *f.table, host);
  review.control().setSpeed(100);
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const auto* frame = f.table->findChild<QFrame*>("replayMark");
    if (!frame || !frame->isVisible()) return;
    framedTricks.insert(shownTrick);
    const QRect cardPlace = f.table->cardPicture(card)->geometry();
    const auto* words = f.table->findChild<QLabel*>("replayMarkText");
    if (!frame->geometry().contains(cardPlace) || !words || !words->isVisible() || words->text() != "cost 10 points")
      framedRight = false;
    if (review.control().paused()) review.control().forward();
  });
  watch.start(10);
  review.replayMarked({{2, card, "cost 10 points"}});
  watch.stop();
  EXPECT_EQ(framedTricks, std::set<int>{2});
  EXPECT_TRUE(framedRight);
  const auto* frame = f.table->findChild<QFrame*>("replayMark");
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(frame->accessibleName(), "cost 10 points");
  const auto* words = f.table->findChild<QLabel*>("replayMarkText");
  ASSERT_NE(words, nullptr);
  EXPECT_FALSE(words->isVisible());
  EXPECT_EQ(f.table->messageLabel(kHumanSeat), "before");
}

TEST(TableReview, TheLastTrickReviewStartsAtThePreviousTrick) {
  ReviewFixture f;
  f.playTricks(4);
  std::vector<int> tricks;
  FakeHost host;
  host.replayPanelShown = [&](int trick) {
    if (tricks.empty() || tricks.back() != trick) tricks.push_back(trick);
  };
  TableReview review(f.state, f.actions, *f.table, host);
  review.control().setSpeed(100);
  review.replayTricks(true);
  // Trick 4, then the trick in progress (5, no cards yet).
  EXPECT_EQ(tricks, (std::vector<int>{4, 5}));
}

TEST(TableReview, TheReplayFirstShowsAllTheHumansCards) {
  ReviewFixture f;
  f.playTricks(3);
  std::set<int> atHandPlaces;
  FakeHost host;
  bool looked = false;
  host.replayPanelShown = [&](int) {
    if (looked) return;
    looked = true;
    for (int slot = 1; slot <= kSlots; ++slot) {
      const int card = f.table->slotPicture(kHumanSeat, slot);
      auto* picture = f.table->cardPicture(card);
      if (picture && picture->isVisible() && picture->pos() == handPlace(f.table->layout(), slot))
        atHandPlaces.insert(card);
    }
  };
  TableReview review(f.state, f.actions, *f.table, host);
  review.control().setSpeed(100);
  review.replayTricks(false);
  // Ten cards, the three played included; afterwards only the seven held.
  EXPECT_EQ(atHandPlaces.size(), 10u);
  int shown = 0;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (f.table->cardPicture(f.table->slotPicture(kHumanSeat, slot))->isVisible()) ++shown;
  EXPECT_EQ(shown, 7);
}

TEST(TableReview, TheOpenNullDeclarerKeepsItsHandOpenAfterAReplay) {
  ReviewFixture f;
  f.state.declarerSeat = 1;
  f.state.gameFlags = kKindNullOuvert;
  f.playTricks(3);
  f.table->showOpenHand(1, OpenHandRequest::layOpen());
  auto heldShown = [&] {
    int shown = 0;
    for (int slot = 1; slot <= kSlots; ++slot)
      if (f.state.handRank[static_cast<std::size_t>(slot)][1] != 0 &&
          f.table->cardPicture(f.table->slotPicture(1, slot))->isVisible())
        ++shown;
    return shown;
  };
  ASSERT_EQ(heldShown(), 7);
  int shownDuringReplay = -1;
  FakeHost host;
  host.replayPanelShown = [&](int trick) {
    // While trick 1 replays, the declarer's hand shows as it was after it.
    if (trick == 1) {
      shownDuringReplay = 0;
      for (int slot = 1; slot <= kSlots; ++slot)
        if (f.table->cardPicture(f.table->slotPicture(1, slot))->isVisible()) ++shownDuringReplay;
    }
  };
  TableReview review(f.state, f.actions, *f.table, host);
  review.control().setSpeed(100);
  for (bool lastOnly : {false, true}) {
    review.replayTricks(lastOnly);
    EXPECT_EQ(heldShown(), 7) << (lastOnly ? "last trick" : "all tricks");
    EXPECT_EQ(f.table->backsShown(1), 0);
  }
  EXPECT_EQ(shownDuringReplay, 9);
}

TEST(TableReview, AReplayEndsAtOnceWhenTheProgramEnds) {
  ReviewFixture f;
  f.playTricks(3);
  FakeHost host;
  TableReview review(f.state, f.actions, *f.table, host);
  // Paused in the first trick: only the program's end can finish it.
  QTimer::singleShot(50, [&] { review.control().stop(); });
  QTimer::singleShot(1500, [&] { host.ending = true; });
  QElapsedTimer clock;
  clock.start();
  review.replayTricks(false);
  EXPECT_TRUE(host.ending);
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_FALSE(review.running());
}

TEST(TableReview, PeekShowsTheSkatAndPutsEverythingBack) {
  ReviewFixture f;
  f.playTricks(1);
  f.table->setMessageLabel(kHumanSeat, "Your turn");
  f.table->setTrickMarkVisible(kHumanSeat, true);
  const DealtHand& skat = f.state.dealtHands[kSkatHolder];
  const int first = naturalCardNumber(skat[2], skat[3]);
  const int second = naturalCardNumber(skat[4], skat[5]);
  bool shownDuringPeek = false;
  bool markDuringPeek = true;
  FakeHost host;
  host.messageBoxShown = [&] {
    shownDuringPeek = f.table->cardPicture(first)->isVisible() && f.table->cardPicture(second)->isVisible() &&
                      f.table->cardPicture(first)->pos() == skatCardPlace(f.table->layout(), 1);
    markDuringPeek = f.table->trickMarkVisible(kHumanSeat);
  };
  TableReview review(f.state, f.actions, *f.table, host);
  review.peekOrRecallSkat();
  EXPECT_TRUE(shownDuringPeek);
  // The human's trick mark is out of the skat's way while it shows.
  EXPECT_FALSE(markDuringPeek);
  EXPECT_TRUE(f.table->trickMarkVisible(kHumanSeat));
  EXPECT_FALSE(f.table->cardPicture(first)->isVisible());
  EXPECT_FALSE(f.table->cardPicture(second)->isVisible());
  EXPECT_EQ(f.table->messageLabel(kHumanSeat), "Your turn");
}

TEST(TableReview, PeekBeforeAnyDealShowsItsText) {
  ReviewFixture f;
  f.state.dealtHands = {};
  FakeHost host;
  TableReview review(f.state, f.actions, *f.table, host);
  review.peekOrRecallSkat();
  EXPECT_EQ(host.scrollMessage, f.state.text(25));
}

TEST(TableReview, RecallPutsTheDealtHandAndSkatBack) {
  ReviewFixture f;
  f.state.tableMode = kModeSkatExchange;
  const auto dealtHand = f.state.handRank;
  // Two cards laid away: the hand and the skat have changed.
  f.state.handRank[3][kHumanSeat] = 0;
  f.state.handRank[1][kSkatHolder] = 0;
  FakeHost host;
  TableReview review(f.state, f.actions, *f.table, host);
  review.peekOrRecallSkat();
  EXPECT_TRUE(f.state.recallSkat);
  EXPECT_EQ(f.state.handRank, dealtHand);
  EXPECT_TRUE(f.table->cardPicture(cardNumberAt(f.state, kHumanSeat, 3))->isVisible());
}

}  // namespace
}  // namespace skat::table
