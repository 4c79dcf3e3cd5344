// The human's hand by keyboard: the stops the focus walks over, where it goes
// when the hand changes, the keys on the table (arrows, Tab, Enter, Space),
// the mark on the focused card, the skat pocket while laying away, and the
// replay panel's keys.
#include "table/hand_focus.h"
#include "driver/game_state_actions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "driver/deal.h"
#include "rules/random_source.h"
#include "rules/trick_rules.h"
#include "rules/trump_coding.h"
#include "stencil_box.h"
#include "table/replay_control.h"
#include "table/replay_panel.h"
#include "table/table_window.h"

namespace skat::table {
namespace {

TEST(HandFocus, StepsRoundTheStopsAndFollowsAChangedHand) {
  const std::vector<int> stops = {5, 9, 12, 30};
  struct Step {
    int from, step, to;
  } steps[] = {{5, 1, 9}, {30, 1, 5}, {5, -1, 30}, {12, -1, 9}, {0, 1, 5}, {0, -1, 30}, {7, 1, 5}};
  for (const Step& c : steps) EXPECT_EQ(stepFocus(stops, c.from, c.step), c.to) << c.from << " " << c.step;
  EXPECT_EQ(stepFocus({}, 5, 1), 0);

  struct Kept {
    std::vector<int> now;
    int current, kept;
  } kept[] = {
      {{30, 12, 9, 5}, 12, 12},  // resorted: the same card
      {{5, 12, 30}, 9, 12},      // played: the card that followed it
      {{5, 9}, 30, 9},           // the last card played: the one before it
      {{5, 9}, 0, 5},            // no focus yet: the first card
      {{}, 9, 0},                // nothing left
  };
  for (const Kept& c : kept) EXPECT_EQ(keptFocus(stops, c.now, c.current), c.kept) << c.current;
}

struct FocusFixture {
  GameState state;
  GameStateActions actions{state};
  std::unique_ptr<TableWindow> table;

  explicit FocusFixture(int width = 1024, int height = 768) {
    state.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
    state.playerCount = 3;
    state.sitOutSeat = 2;
    state.middlehandSeat = 1;
    DeterministicRandom random(3);
    newDeal(state, random);
    table = std::make_unique<TableWindow>(state, actions, SKAT_PROGRAM_FOLDER);
    table->resize(width, height);
    table->applyLayout(ui::layoutForScreen(width, height));
    table->show();
    table->activateWindow();
    QApplication::setActiveWindow(table.get());
    table->redrawTable(RedrawMode::Full, 1);
    QApplication::processEvents();
  }
  int handCard(int slot) const { return cardNumberAt(state, kHumanSeat, slot); }
  void key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  QRect markRect() const { return table->surface()->findChild<QWidget*>("focusMark")->geometry(); }
};

TEST(HandFocus, ArrowsAndTabWalkTheHandsCardsAndEnterPlaysTheFocusedOne) {
  FocusFixture f;
  f.state.handRank[3][kHumanSeat] = 0;  // an empty slot is skipped
  f.table->redrawTable(RedrawMode::Full, 1);
  f.table->setHumanTurn(HumanTurn::PlayCard);
  ASSERT_EQ(QApplication::focusWidget(), f.table->surface());
  EXPECT_EQ(f.table->focusedStop(), f.handCard(1));
  EXPECT_TRUE(f.table->focusMarkShown());
  EXPECT_TRUE(f.markRect().contains(f.table->cardPicture(f.handCard(1))->geometry()));

  f.key(Qt::Key_Right);
  EXPECT_EQ(f.table->focusedStop(), f.handCard(2));
  f.key(Qt::Key_Tab);
  EXPECT_EQ(f.table->focusedStop(), f.handCard(4));
  f.key(Qt::Key_Backtab);
  f.key(Qt::Key_Left);
  EXPECT_EQ(f.table->focusedStop(), f.handCard(1));
  f.key(Qt::Key_Left);  // round the end
  EXPECT_EQ(f.table->focusedStop(), f.handCard(10));
  EXPECT_TRUE(f.markRect().contains(f.table->cardPicture(f.handCard(10))->geometry()));
  // Tab past the last card leaves the hand for the table's buttons.
  f.key(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), f.table->surface());
  EXPECT_FALSE(f.table->focusMarkShown());
  f.table->surface()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.table->focusedStop(), f.handCard(1));

  f.key(Qt::Key_Space);
  EXPECT_EQ(f.state.clickedCard, f.handCard(1));
  f.state.clickedCard = 0;
  f.key(Qt::Key_Right);
  f.key(Qt::Key_Return);
  EXPECT_EQ(f.state.clickedCard, f.handCard(2));
  // While a card is being handled, as for a click, nothing is taken.
  f.state.clickedCard = 0;
  f.state.cardInputLocked = true;
  f.key(Qt::Key_Return);
  EXPECT_EQ(f.state.clickedCard, 0);
  f.state.cardInputLocked = false;

  // The hand sorted the other way: the focus and its mark stay with the card.
  const int focused = f.table->focusedStop();
  f.table->commandAction(TableCommand::SortLeftToRight)->trigger();
  ASSERT_NE(f.handCard(2), focused);
  EXPECT_EQ(f.table->focusedStop(), focused);
  EXPECT_TRUE(f.markRect().contains(f.table->cardPicture(focused)->geometry()));
}

TEST(HandFocus, OutsideTheHumansTurnTheKeysChooseNothing) {
  FocusFixture f;
  f.table->setHumanTurn(HumanTurn::Bid);
  f.table->surface()->setFocus();
  f.key(Qt::Key_Return);
  f.key(Qt::Key_Space);
  EXPECT_EQ(f.state.clickedCard, 0);
  EXPECT_FALSE(f.table->focusMarkShown());
}

TEST(HandFocus, TheTurnStartsOnTheFirstCardThatMayBePlayedAndTheFocusFollowsTheHand) {
  // Seat 1 has led; the first of the human's cards that follows suit is not
  // in slot 1 for some deal.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    FocusFixture f;
    DeterministicRandom random(seed);
    newDeal(f.state, random);
    f.state.trumpSuit = 4;
    f.state.gameFlags = kKindSuit;
    f.state.trickNumber = 1;
    f.state.playedRank[1][1] = f.state.handRank[1][1];
    f.state.playedSuit[1][1] = f.state.ledSuit = f.state.handSuit[1][1];
    if (isLegalPlay(f.state, kHumanSeat, 1, false)) continue;
    f.table->redrawTable(RedrawMode::Full, 1);
    f.table->setHumanTurn(HumanTurn::PlayCard);
    const int first = f.table->focusedStop();
    int slot = 1;
    while (cardNumberAt(f.state, kHumanSeat, slot) != first) ++slot;
    EXPECT_TRUE(isLegalPlay(f.state, kHumanSeat, slot, false));
    for (int before = 1; before < slot; ++before) EXPECT_FALSE(isLegalPlay(f.state, kHumanSeat, before, false));

    // The card played: the focus goes to the card right of it, and the mark with it.
    const int next = stepFocus(focusStops(f.state, false), first, 1);
    f.state.handSuit[static_cast<std::size_t>(slot)][kHumanSeat] +=
        f.state.handRank[static_cast<std::size_t>(slot)][kHumanSeat] * 10;
    f.state.handRank[static_cast<std::size_t>(slot)][kHumanSeat] = 0;
    f.table->moveHumanCardToTrick(first);
    f.table->finishAnimations();
    EXPECT_EQ(f.table->focusedStop(), next);
    EXPECT_TRUE(f.markRect().contains(f.table->cardPicture(next)->geometry()));
    return;
  }
  FAIL() << "no deal where slot 1 may not follow";
}

TEST(HandFocus, TheMarkScalesWithTheCardSize) {
  FocusFixture small(640, 480);
  FocusFixture large(1920, 1080);
  int thickness[2] = {};
  int i = 0;
  for (FocusFixture* f : {&small, &large}) {
    f->table->setHumanTurn(HumanTurn::PlayCard);
    f->table->surface()->setFocus();
    ASSERT_TRUE(f->table->focusMarkShown());
    const QRect card = f->table->cardPicture(f->table->focusedStop())->geometry();
    thickness[i++] = f->markRect().width() - card.width();
  }
  EXPECT_GT(thickness[1], thickness[0]);
}

TEST(HandFocus, LayingAwayTheFocusReachesTheSkatAndThePocketWhichTakesTheCardsBack) {
  FocusFixture f;
  f.state.tableMode = kModeSkatExchange;
  f.table->buildSkatPocket();
  f.table->showSkatCard(1, cardNumberAt(f.state, kSkatHolder, 1));
  f.table->showSkatCard(2, cardNumberAt(f.state, kSkatHolder, 2));
  f.table->setHumanTurn(HumanTurn::Discard);
  EXPECT_EQ(focusStops(f.state, true).size(), 12u);  // no card in the pocket yet
  for (int i = 0; i < 10; ++i) f.key(Qt::Key_Right);
  EXPECT_EQ(f.table->focusedStop(), cardNumberAt(f.state, kSkatHolder, 1));
  f.key(Qt::Key_Return);
  EXPECT_EQ(f.state.clickedCard, cardNumberAt(f.state, kSkatHolder, 1));

  // The driver lays it away: the pocket becomes the last stop.
  const int laid = f.state.clickedCard;
  f.state.clickedCard = 0;
  f.state.handRank[1][kSkatHolder] = 0;
  f.state.handSuit[1][kSkatHolder] = 0;
  f.table->dropIntoPocket(laid);
  f.table->finishAnimations();
  EXPECT_EQ(f.table->focusedStop(), cardNumberAt(f.state, kSkatHolder, 2));
  f.key(Qt::Key_Right);
  EXPECT_EQ(f.table->focusedStop(), kPocketStop);
  EXPECT_TRUE(f.table->focusMarkShown());
  QSignalSpy commands(f.table.get(), &TableWindow::commandChosen);
  f.key(Qt::Key_Space);
  ASSERT_EQ(commands.count(), 1);
  EXPECT_EQ(commands.at(0).at(0).value<TableCommand>(), TableCommand::PeekOrRecallSkat);
  EXPECT_EQ(f.state.clickedCard, 0);
}

TEST(HandFocus, TabReachesTheKontraOfferAndEnterSaysKontra) {
  FocusFixture f;
  f.state.declarerSeat = 1;
  f.state.bidValue = 20;
  f.state.kontraState = 1;
  f.table->setHumanTurn(HumanTurn::Bid);
  f.table->surface()->setFocus();
  f.table->offerKontra("Kontra");
  f.key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.table->kontraButton());
  f.key(Qt::Key_Return);
  EXPECT_EQ(f.state.kontraState, 3);
  // The offer closes: the keys go on from a button that shows.
  f.table->closeKontraOffer();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(QApplication::focusWidget()->isVisible());
}

TEST(HandFocus, CtrlEOpensThePreferencesWhoseTitleHasNoAltLetter) {
  FocusFixture f;
  QSignalSpy commands(f.table.get(), &TableWindow::commandChosen);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(commands.count(), 1);
  EXPECT_EQ(commands.at(0).at(0).value<TableCommand>(), TableCommand::Preferences);
}

TEST(ReplayPanel, ArrowsStepAndEscapeOrEnterCloseTheReplay) {
  FocusFixture f;
  ReplayPanel panel(f.table->layout(), f.table->pictures(), f.state.textTable, 0, f.table->surface());
  ReplayControl control;
  QObject::connect(&panel, &ReplayPanel::backClicked, [&control] { control.back(); });
  QObject::connect(&panel, &ReplayPanel::forwardClicked, [&control] { control.forward(); });
  QObject::connect(&panel, &ReplayPanel::closeClicked, [&control] { control.end(); });
  control.begin();
  panel.show();
  ASSERT_TRUE(panel.isAncestorOf(QApplication::focusWidget()));
  f.key(Qt::Key_Left);
  EXPECT_EQ(control.stepBack, -1);
  control.stop();
  f.key(Qt::Key_Right);
  EXPECT_FALSE(control.paused());
  for (Qt::Key close : {Qt::Key_Escape, Qt::Key_Return}) {
    control.begin();
    // The release of the Enter that chose the replay in the menu is not
    // taken as the end.
    QTest::keyRelease(QApplication::focusWidget(), close);
    EXPECT_FALSE(control.ended);
    f.key(close);
    EXPECT_TRUE(control.ended);
    EXPECT_TRUE(control.waitOver(0.0));
  }
  // Escape in the panel is the panel's: the table's obvious card (the last
  // card of the hand) is not played, as it is from the table itself.
  f.state.trickNumber = kTricks;
  for (int slot = 2; slot <= kSlots; ++slot) f.state.handRank[static_cast<std::size_t>(slot)][kHumanSeat] = 0;
  f.table->setHumanTurn(HumanTurn::PlayCard);
  panel.setFocus();
  f.key(Qt::Key_Escape);
  EXPECT_EQ(f.state.clickedCard, 0);
  panel.hide();
  EXPECT_EQ(QApplication::focusWidget(), f.table->surface());
  f.key(Qt::Key_Escape);
  EXPECT_EQ(f.state.clickedCard, f.handCard(1));
}

}  // namespace
}  // namespace skat::table
