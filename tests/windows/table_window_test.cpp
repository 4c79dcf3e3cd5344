// The table window on the offscreen platform: card input by mouse, keys and
// drops, the View orders, the redraw modes, the layouts of the screen sizes,
// and a hand played by the driver through the real table.
#include "table/table_window.h"
#include "driver/game_state_actions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "driver/deal.h"
#include "driver/game_loop.h"
#include "driver/headless_table.h"
#include "rules/hand_sort.h"
#include "rules/random_source.h"
#include "rules/trick_rules.h"
#include "rules/trump_coding.h"
#include "stencil_box.h"
#include "table/card_mover.h"
#include "table/obvious_card.h"
#include "table/score_board.h"
#include "table/table_geometry.h"

namespace skat::table {
namespace {

// Member order matters here: actions holds a reference to state and the table is built from both,
// so state is declared first. Destruction runs in reverse, and the table goes before the state it
// was built on.
struct TableFixture {
  GameState state;
  GameStateActions actions{state};
  std::unique_ptr<TableWindow> table;

  // Seat 2 sits out of a three player game, so seats 1, 3 and 4 hold cards. The seats are set
  // before newDeal is called. The size stands in for the screen, and the seed fixes the deal, so a
  // test sees the same cards on each run.
  explicit TableFixture(int width = 1024, int height = 768, std::uint32_t seed = 3) {
    state.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
    state.playerNames[kHumanSeat] = state.text(69);
    state.playerCount = 3;
    state.sitOutSeat = 2;
    state.middlehandSeat = 1;
    DeterministicRandom random(seed);
    newDeal(state, random);
    table = std::make_unique<TableWindow>(state, actions, SKAT_PROGRAM_FOLDER);
    table->resize(width, height);
    // The layout is chosen from the requested size rather than from the real screen, so the tests
    // do not depend on the display they run on.
    table->applyLayout(ui::layoutForScreen(width, height));
    table->show();
    table->redrawTable(RedrawMode::Full, 1);
    // Pending show and resize events are delivered here, so that a test reads settled geometry.
    QApplication::processEvents();
  }
  // This reads the state on each call. After a sort the same slot can name another card, so a test
  // that compares before and after must save the number first.
  int handCard(int slot) const { return cardNumberAt(state, kHumanSeat, slot); }
  stencilbox::StencilBox* picture(int card) const { return table->cardPicture(card); }
  // Only the release is sent, with no press before it, so these tests rely on the window acting
  // when a key goes up.
  void release(int key) { QTest::keyRelease(table.get(), static_cast<Qt::Key>(key)); }
};

TEST(TableWindow, ClickOnACardProposesItUnlessInputIsLocked) {
  TableFixture f;
  const int card = f.handCard(3);
  QTest::mouseClick(f.picture(card), Qt::LeftButton, {}, f.picture(card)->rect().center());
  EXPECT_EQ(f.state.clickedCard, card);

  // Zero means that no card is proposed. Without this reset the card of the first click would
  // still be there, and the check below could not tell whether the lock worked.
  f.state.clickedCard = 0;
  f.state.cardInputLocked = true;
  QTest::mouseClick(f.picture(f.handCard(4)), Qt::LeftButton, {}, f.picture(f.handCard(4))->rect().center());
  EXPECT_EQ(f.state.clickedCard, 0);
}

TEST(TableWindow, FunctionKeysChooseTheSlotsCard) {
  TableFixture f;
  f.table->activateWindow();
  QApplication::setActiveWindow(f.table.get());
  f.release(Qt::Key_F3);
  EXPECT_EQ(f.state.clickedCard, f.handCard(3));

  // An empty slot does nothing; during the bidding the keys are the panel's.
  f.state.clickedCard = 0;
  // A rank of 0 marks a slot as empty. Slot 10 belongs to F10, as slot 3 belongs to F3 above.
  f.state.handRank[10][kHumanSeat] = 0;
  f.release(Qt::Key_F10);
  EXPECT_EQ(f.state.clickedCard, 0);
  f.state.biddingInProgress = true;
  f.release(Qt::Key_F1);
  EXPECT_EQ(f.state.clickedCard, 0);
  // Y proposes the first skat card at any time.
  f.release(Qt::Key_Y);
  // The bidding flag is still set and clickedCard was still 0, so the value found here can only
  // come from Y, while F1 was ignored under the same conditions.
  EXPECT_EQ(f.state.clickedCard, cardNumberAt(f.state, kSkatHolder, 1));
}

TEST(TableWindow, ADropOnTheTableProposesTheDraggedCard) {
  TableFixture f;
  QMimeData data;
  // The drag carries the card number as decimal text under the program's own MIME type.
  data.setData("application/x-skat-card", QByteArray::number(f.handCard(2)));
  const QPoint at = f.table->surface()->rect().center();
  // The enter event must come first: Qt passes a drop on to the widget that accepted the drag
  // enter, so a drop alone would not reach the table.
  QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(f.table->surface(), &enter);
  QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(f.table->surface(), &drop);
  EXPECT_EQ(f.state.clickedCard, f.handCard(2));
}

TEST(TableWindow, ViewOrdersResortTheHand) {
  TableFixture f;
  const int first = f.handCard(1);
  f.table->commandAction(TableCommand::SortLeftToRight)->trigger();
  // handOrder is a set of bits, so only the direction bit is tested here. The whole value is
  // compared further down, once the trump bit has joined it.
  EXPECT_EQ(f.state.handOrder & kOrderLowToHigh, kOrderLowToHigh);
  EXPECT_NE(f.handCard(1), first);
  EXPECT_TRUE(f.table->commandAction(TableCommand::SortLeftToRight)->isChecked());
  f.table->commandAction(TableCommand::TrumpsRight)->trigger();
  EXPECT_EQ(f.state.handOrder, kOrderLowToHigh | kOrderTrumpsRight);
  EXPECT_TRUE(f.table->commandAction(TableCommand::TrumpsRight)->isChecked());
  EXPECT_FALSE(f.table->commandAction(TableCommand::TrumpsStandard)->isChecked());
  // The standard trump order clears only the trump bit. The direction chosen first survives, which
  // shows that the two settings are independent.
  f.table->commandAction(TableCommand::TrumpsStandard)->trigger();
  EXPECT_EQ(f.state.handOrder, kOrderLowToHigh);
}

TEST(TableWindow, RedrawModesShowAndHideWhatTheyName) {
  TableFixture f;
  // A trick in progress: seat 1 has played its first card.
  f.state.trickNumber = 1;
  // The card number is taken before the slot is emptied, because it is looked up from the rank and
  // suit in the hand.
  const int played = cardNumberAt(f.state, 1, 1);
  f.state.playedRank[1][1] = f.state.handRank[1][1];
  f.state.playedSuit[1][1] = f.state.handSuit[1][1];
  // A played card leaves its identity in the suit field as rank * 10 + suit, so rank 5 and suit 2
  // would leave 52. This must happen before the rank is set to 0 on the next line, or the rank
  // would be lost.
  f.state.handSuit[1][1] = f.state.handRank[1][1] * 10 + f.state.handSuit[1][1];
  f.state.handRank[1][1] = 0;
  // The label gets a text so that the Clear mode at the end has something to remove.
  f.table->setMessageLabel(1, "18");

  f.table->redrawTable(RedrawMode::Full, 1);
  EXPECT_TRUE(f.picture(played)->isVisible());
  EXPECT_TRUE(f.picture(f.handCard(1))->isVisible());
  f.table->redrawTable(RedrawMode::HideTrick, 1);
  EXPECT_FALSE(f.picture(played)->isVisible());
  EXPECT_TRUE(f.picture(f.handCard(1))->isVisible());
  f.table->setTrickMarkVisible(kHumanSeat, true);
  // This mode redraws after the trick was hidden and must not bring the played card back.
  f.table->redrawTable(RedrawMode::FansAndHand, 1);
  EXPECT_FALSE(f.picture(played)->isVisible());
  f.table->redrawTable(RedrawMode::HideAllFirst, 1);
  EXPECT_FALSE(f.picture(f.handCard(1))->isVisible());
  // The cards are shown again first. After HideAllFirst the hand is already hidden, and Clear
  // would pass without doing anything.
  f.table->redrawTable(RedrawMode::Full, 1);
  f.table->redrawTable(RedrawMode::Clear, 1);
  for (int card = 1; card <= kCardsInDeck; ++card) EXPECT_FALSE(f.picture(card)->isVisible()) << card;
  EXPECT_EQ(f.table->messageLabel(1), "");
}

// Plays the first card of each playing seat into trick `trick`.
void playFirstCards(GameState& s, int trick) {
  s.trickLeader[static_cast<std::size_t>(trick)] = 1;
  // These are the three playing seats of the fixture, in which seat 2 sits out.
  for (int seat : {1, 3, 4}) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      const auto sl = static_cast<std::size_t>(slot);
      const auto st = static_cast<std::size_t>(seat);
      // Slots emptied by earlier tricks are skipped, so each call takes the first card still held
      // and then leaves the slot loop.
      if (s.handRank[sl][st] == 0) continue;
      s.playedRank[static_cast<std::size_t>(trick)][st] = s.handRank[sl][st];
      s.playedSuit[static_cast<std::size_t>(trick)][st] = s.handSuit[sl][st];
      // The suit field takes rank * 10 + suit while the rank is still there, and only then is the
      // slot marked empty.
      s.handSuit[sl][st] = s.handRank[sl][st] * 10 + s.handSuit[sl][st];
      s.handRank[sl][st] = 0;
      break;
    }
  }
  // No winner is worked out. Seat 1 is simply entered as the next leader, so the state stays
  // filled in for the trick that follows.
  s.trickLeader[static_cast<std::size_t>(trick + 1)] = 1;
}

TEST(TableWindow, FansShowTheCardsEachSeatHolds) {
  TableFixture f;
  EXPECT_EQ(f.table->backsShown(1), 10);
  // The trick just gathered (the driver redraws before it counts the next
  // trick): each seat holds nine cards, and shows nine backs.
  for (int trick = 1; trick <= 5; ++trick) {
    // The trick number stays at the trick just played while the redraw runs. After trick 3 the
    // state still says 3, yet each fan must show 10 - 3 = 7 backs.
    f.state.trickNumber = trick;
    playFirstCards(f.state, trick);
    f.table->redrawTable(RedrawMode::HideTrick, 1);
    EXPECT_EQ(f.table->backsShown(1), 10 - trick) << "after trick " << trick;
    EXPECT_EQ(f.table->backsShown(3), 10 - trick) << "after trick " << trick;
  }
}

TEST(TableWindow, ActivationSortsTheHandInTheChosenOrder) {
  TableFixture f;
  const int highFirst = f.handCard(1);
  // The order changed elsewhere (the preferences): the next activation
  // sorts the hand and moves the cards.
  f.state.handOrder = kOrderLowToHigh;
  // The event is sent by hand, so the test needs no window manager to activate the window.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(f.table.get(), &activate);
  EXPECT_NE(f.handCard(1), highFirst);
  for (int slot = 1; slot <= kSlots; ++slot)
    EXPECT_EQ(f.picture(f.handCard(slot))->pos(), handPlace(f.table->layout(), slot)) << slot;
  // The menu's check mark must follow too, although the order was changed in the state and not
  // through the menu action.
  EXPECT_TRUE(f.table->commandAction(TableCommand::SortLeftToRight)->isChecked());
}

TEST(TableWindow, AViewChangeDuringAMoveSortsWhenTheMoveIsOver) {
  TableFixture f;
  // A lower speed means more steps, 66 at speed 0 against 6 at speed 20. The middle value keeps
  // the card on its way while the View order is triggered.
  f.state.cardSpeed = 10;
  const int highFirst = f.handCard(1);
  f.table->moveHumanCardToTrick(f.handCard(10));
  ASSERT_TRUE(f.table->animationRunning());
  f.table->commandAction(TableCommand::SortLeftToRight)->trigger();
  EXPECT_EQ(f.handCard(1), highFirst);  // not while the card moves
  // The wait has two conditions because the sort may come a little after the movement ends. It
  // gives up after 400 rounds of 5 ms, about two seconds, so a sort that never happens fails the
  // test and does not hang it.
  for (int i = 0; i < 400 && (f.table->animationRunning() || f.handCard(1) == highFirst); ++i) QTest::qWait(5);
  EXPECT_NE(f.handCard(1), highFirst);
}

TEST(TableWindow, ARedrawKeepsTheBidLineOfTheBidding) {
  TableFixture f;
  // This text cannot be derived from the state, so a redraw that rewrote the line would show up as
  // a changed text.
  f.table->setBidLine("Game 3 of 12", TableDisplay::BidLineColour::Black);
  auto* line = f.table->findChild<QLabel*>("bidLine");
  ASSERT_NE(line, nullptr);
  // During the bidding (no leader yet) a redraw leaves the line alone.
  f.state.bidValue = 18;
  // A bid and a declarer alone must not switch the line over. Both are set here while the leader
  // is still missing, so the leader's seat is what decides.
  f.state.declarerSeat = 1;
  f.table->redrawTable(RedrawMode::Full, 1);
  EXPECT_EQ(line->text(), "Game 3 of 12");
  // Once the game has a leader the line is the game's, in the table's colour.
  f.state.leaderSeat = 3;
  f.table->redrawTable(RedrawMode::Full, 1);
  EXPECT_EQ(line->text().toStdString(), bidLineText(f.state));
  // The line was set in black above, so any other colour proves that the redraw changed the colour
  // along with the text.
  EXPECT_NE(line->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST(TableWindow, ThePortraitScoreBoardScalesWithTheFont) {
  TableFixture f(768, 1024);
  const ui::LayoutScale& l = f.table->layout();
  ASSERT_TRUE(l.portraitScreen);
  auto* first = f.table->findChild<QLabel*>("score1-0");
  ASSERT_NE(first, nullptr);
  // In portrait the column is placed by dividing 6600 by the font scale, while the landscape
  // window below uses the layout's ordinary x conversion for the same 6600.
  EXPECT_EQ(first->x(), ui::LayoutScale::toPixels(6600 / l.fontScale));
  EXPECT_GE(first->height(), ui::LayoutScale::toPixels(225 * l.scaleX));
  TableFixture landscape(1024, 768);
  EXPECT_EQ(landscape.table->findChild<QLabel*>("score1-0")->x(), landscape.table->layout().x(6600));
}

// The human's cards and their key names lie inside the table and apart.
void expectHandInside(const TableWindow& table, const GameState& state, const std::string& what) {
  const int bottom = table.surface()->height();
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (state.handRank[static_cast<std::size_t>(slot)][kHumanSeat] == 0) continue;
    const auto* card = table.cardPicture(cardNumberAt(state, kHumanSeat, slot));
    EXPECT_LE(card->geometry().bottom(), bottom) << what << " slot " << slot;
    EXPECT_EQ(card->pos(), handPlace(table.layout(), slot)) << what << " slot " << slot;
    // Key names are recognised by their text, a visible label that starts with F. Each one is
    // compared with every card of the hand, not just with the card of its own slot.
    for (auto* key : table.surface()->findChildren<QLabel*>()) {
      if (key->text().startsWith('F') && key->isVisible()) {
        EXPECT_FALSE(key->geometry().intersects(card->geometry())) << what << " " << key->text().toStdString();
      }
    }
  }
}

TEST(TableWindow, TheCardSizeStepsDownToTheLargestThatFits) {
  // A maximised window on a 1024 x 768 screen, less a title bar.
  TableFixture f(1024, 768);
  // The 23 pixels taken off the height are what makes the larger cards too tall, though the layout
  // is still the one for 1024 x 768.
  f.table->resize(1024, 745);
  f.state.sizeBits = 1 << 2;  // EXTRA LARGE
  QApplication::processEvents();
  // The size is chosen when the pictures are loaded, so the new window height and size bit must be
  // in place before this call.
  f.table->reloadCardPictures();
  f.table->redrawTable(RedrawMode::Full, 1);
  QApplication::processEvents();
  EXPECT_EQ(f.table->cardSizeShown(), ui::CardSizeOption::Standard);
  expectHandInside(*f.table, f.state, "1024x745");
  // Where they fit, EXTRA LARGE cards are shown.
  TableFixture large(1280, 1024);
  large.state.sizeBits = 1 << 2;
  large.table->reloadCardPictures();
  large.table->redrawTable(RedrawMode::Full, 1);
  QApplication::processEvents();
  EXPECT_EQ(large.table->cardSizeShown(), ui::CardSizeOption::ExtraLarge);
  expectHandInside(*large.table, large.state, "1280x1024");
  // The right seat's open hand of the review stays inside the table and
  // clear of the Options button.
  large.table->showOpenHand(3, OpenHandRequest::afterTricks(1));
  // The button is found by its caption, where the ampersand is part of the text and marks the
  // shortcut letter. The loop has no early exit, so a later match would replace an earlier one.
  QPushButton* options = nullptr;
  for (auto* button : large.table->surface()->findChildren<QPushButton*>())
    if (button->text() == "&Options") options = button;
  ASSERT_NE(options, nullptr);
  const QRect inside(QPoint(0, 0), large.table->surface()->size());
  for (int slot = 1; slot <= kSlots; ++slot) {
    const auto* card = large.table->cardPicture(cardNumberAt(large.state, 3, slot));
    EXPECT_TRUE(inside.contains(card->geometry())) << "slot " << slot;
    EXPECT_FALSE(card->geometry().intersects(options->geometry())) << "slot " << slot;
  }
}

TEST(TableWindow, AResizedWindowIsLaidOutForItsNewSize) {
  TableFixture f(1024, 768);
  // This must be on before relayout is called. At the end of the test the same call with the
  // setting off leaves the layout alone.
  f.table->setLayoutFollowsWindow(true);
  f.table->setMessageLabel(3, "passes");
  f.table->resize(800, 600);
  QApplication::processEvents();
  f.table->relayout();
  QApplication::processEvents();
  // The window's outer size, its frame included.
  const QSize outer = f.table->frameGeometry().size();
  EXPECT_EQ(f.table->layout().widthPixels(), outer.width());
  EXPECT_EQ(f.table->layout().heightPixels(), outer.height());
  // The frame may make the outer size a little larger than 800 x 600, but the layout must still
  // count as that standard size.
  EXPECT_EQ(f.table->layout().standardSize, ui::StandardSize::S800x600);
  expectHandInside(*f.table, f.state, "800x600");
  const QRect inside(QPoint(0, 0), f.table->surface()->size());
  for (QWidget* child : f.table->surface()->findChildren<QWidget*>()) {
    if (child->isVisible()) {
      EXPECT_TRUE(inside.contains(child->geometry()))
          << child->metaObject()->className() << " at " << child->x() << "," << child->y();
    }
  }
  // Without the window's lead (a forced layout size) the layout stays.
  f.table->setLayoutFollowsWindow(false);
  f.table->resize(1024, 768);
  QApplication::processEvents();
  f.table->relayout();
  // outer was measured before the second resize, so this compares the layout with the old width
  // and not with 1024.
  EXPECT_EQ(f.table->layout().widthPixels(), outer.width());
}

TEST(TableWindow, EveryMenuTitleStaysVisibleAt640x480) {
  TableFixture f(640, 480);
  QApplication::processEvents();
  // This is the object name of Qt's own extension button, which a menu bar shows when its titles
  // do not fit. It may not exist at all, so both null and hidden count as success.
  auto* more = f.table->menuBar()->findChild<QWidget*>("qt_menubar_ext_button");
  EXPECT_TRUE(more == nullptr || more->isHidden());
  for (QAction* title : f.table->menuBar()->actions())
    EXPECT_FALSE(f.table->menuBar()->actionGeometry(title).isEmpty()) << title->text().toStdString();
  // The top seat's name stays clear of its fan (four players, seat 1 out).
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Seat 2 sat out of the deal, so it gets a copy of seat 1's hand, and seat 1 sits out in its
    // place. Otherwise there would be no fan to compare with the name.
    f.state.handRank[static_cast<std::size_t>(slot)][2] = f.state.handRank[static_cast<std::size_t>(slot)][1];
    f.state.handSuit[static_cast<std::size_t>(slot)][2] = f.state.handSuit[static_cast<std::size_t>(slot)][1];
  }
  f.state.sitOutSeat = 1;
  f.table->applyNamesAndToolTips();
  f.table->redrawTable(RedrawMode::Full, 1);
  ASSERT_EQ(f.table->backsShown(2), 10);
  EXPECT_LT(f.table->seatLabelRect(2).bottom(), f.table->fanBounds(2).top());
}

TEST(TableWindow, EveryControlStaysInsideTheWindowAtEverySize) {
  const ui::PixelSize sizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1920, 1080}, {1366, 768}};
  for (const ui::PixelSize size : sizes) {
    TableFixture f(size.width, size.height);
    f.table->buildSkatPocket();
    for (int slot = 1; slot <= 2; ++slot) f.table->showSkatCard(slot, cardNumberAt(f.state, kSkatHolder, slot));
    // From here on, marks, messages, the bid line, the Kontra offer and two open hands are put up
    // together, so that one pass checks all of them at their most crowded.
    for (int seat = 1; seat <= 4; ++seat) {
      f.table->setTrickMarkVisible(seat, true);
      f.table->setMessageLabel(seat, f.state.text(63));
    }
    // A long line (a hint in German) is set smaller to fit the table.
    f.table->setMessageLabel(kHumanSeat, "Drück Pik-König und Kreuz-König, spiel Null: 0 von 16 Proben gewonnen");
    f.table->setBidLine("Joe won the bidding at 23\nhearts game Hand Schneider", TableDisplay::BidLineColour::Normal);
    f.table->offerKontra("ReKontra");
    f.table->showOpenHand(1, OpenHandRequest::layOpen());
    f.table->showOpenHand(3, OpenHandRequest::layOpen());
    QApplication::processEvents();
    const QRect inside = QRect(QPoint(0, 0), QSize(size.width, size.height));
    for (QWidget* child : f.table->surface()->findChildren<QWidget*>()) {
      if (!child->isVisible()) continue;
      // The search also returns nested children, whose own geometry is relative to their parent.
      // Mapping to the window puts them all in one coordinate system.
      const QRect place(child->mapTo(f.table.get(), QPoint(0, 0)), child->size());
      EXPECT_TRUE(inside.contains(place))
          << size.width << "x" << size.height << " " << child->metaObject()->className() << " at " << place.x() << ","
          << place.y() << " " << place.width() << "x" << place.height();
    }
  }
}

TEST(TableWindow, KontraButtonFollowsTheClickRuleAndBlinks) {
  TableFixture f;
  f.state.declarerSeat = 1;
  f.state.kontraState = 1;
  f.table->offerKontra("Kontra");
  EXPECT_TRUE(f.table->kontraOfferOpen());
  QTest::mouseClick(f.table->kontraButton(), Qt::LeftButton);
  EXPECT_EQ(f.state.kontraState, 3);
  // The offer counts as closed right after the click. closeKontraOffer is called afterwards, and
  // the button must be hidden once it has run.
  EXPECT_FALSE(f.table->kontraOfferOpen());
  f.table->closeKontraOffer();
  EXPECT_FALSE(f.table->kontraButton()->isVisible());
}

TEST(TableWindow, TheHumansKontraIsToldAndOnTheBidLine) {
  TableFixture f;
  f.state.declarerSeat = 1;
  f.state.bidValue = 20;
  f.state.kontraState = 1;
  std::vector<int> said;
  // The values are collected in order, so the last check covers both what was told and how often.
  // The ignored call in between would show up as a third entry.
  QObject::connect(f.table.get(), &TableWindow::kontraSaid, [&](int state) { said.push_back(state); });
  // The bid line is found by content: a label that begins with seat 1's name and ends with the
  // expected words.
  auto bidLineShows = [&](const QString& words) {
    for (QLabel* label : f.table->findChildren<QLabel*>())
      if (label->text().startsWith(QString::fromStdString(f.state.playerNames[1])) && label->text().endsWith(words))
        return true;
    return false;
  };
  f.table->offerKontra("Kontra");
  QTest::mouseClick(f.table->kontraButton(), Qt::LeftButton);
  EXPECT_TRUE(bidLineShows(" Kontra"));
  f.table->sayKontra();  // the offer is closed: nothing more
  f.table->offerKontra("ReKontra");
  f.table->sayKontra();  // from the scroll message's button
  EXPECT_TRUE(bidLineShows(" Kontra Re"));
  // kontraState starts at 1, becomes 3 with Kontra and 7 with the reply, so each step sets one
  // more bit.
  EXPECT_EQ(said, (std::vector<int>{3, 7}));
}

// Answers the next question box with the given button.
void answerNextQuestion(QMessageBox::StandardButton button, QString* title) {
  // The timer must be queued before the question opens. The box runs its own event loop and blocks
  // the caller, and the timer fires inside that loop to press the button. The title is written
  // through a pointer, so the caller's string must still exist then.
  QTimer::singleShot(0, [button, title] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    *title = box->windowTitle();
    box->button(button)->click();
  });
}

TEST(TableWindow, ReplayThisHandAsksBeforeTheHandIsGivenUp) {
  TableFixture f;
  QAction* replay = f.table->commandAction(TableCommand::ReplayThisHand);
  ASSERT_NE(replay, nullptr);
  std::vector<TableCommand> chosen;
  int requests = 0;
  QObject::connect(f.table.get(), &TableWindow::commandChosen, [&](TableCommand c) { chosen.push_back(c); });
  QObject::connect(f.table.get(), &TableWindow::requestMade, [&] { ++requests; });
  // The expected numbers are running totals: No adds nothing, and Yes afterwards brings both
  // counters to 1.
  for (const auto& [button, expected] : {std::pair{QMessageBox::No, 0}, std::pair{QMessageBox::Yes, 1}}) {
    QString title;
    answerNextQuestion(button, &title);
    replay->trigger();
    EXPECT_EQ(title, "last chance here!");
    EXPECT_EQ(static_cast<int>(chosen.size()), expected);
    EXPECT_EQ(requests, expected);
  }
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], TableCommand::ReplayThisHand);
  // The window only reports the command through its signals. It does not set the abort flag
  // itself.
  EXPECT_FALSE(f.state.abortRequested);
}

TEST(CardMover, StepsFollowTheCardSpeed) {
  // Speed 20: 6 steps, every second one shown, and the end.
  EXPECT_EQ(movementPath({0, 0}, {60, 0}, humanCardTiming(20).steps, 2).size(), 4u);
  // Speed 0: 66 steps, 33 shown, and the end.
  EXPECT_EQ(movementPath({0, 0}, {660, 0}, humanCardTiming(0).steps, 2).size(), 34u);
  // The last point must be exactly the target, whatever the steps before it were.
  EXPECT_EQ(movementPath({0, 0}, {60, 0}, 6, 2).back(), QPoint(60, 0));
  // Speeds out of range are clamped rather than making negative steps.
  EXPECT_GE(humanCardTiming(99).steps, 1);
  EXPECT_GE(openHandCardTiming(99).steps, 1);
}

TEST(TableWindow, AMovementEndsWithTheCardAtTheTrickPlace) {
  TableFixture f;
  f.state.cardSpeed = 20;
  const int card = f.handCard(5);
  f.table->moveHumanCardToTrick(card);
  EXPECT_TRUE(f.table->animationRunning());
  // The loop allows about one second, 200 rounds of 5 ms. The check after it tells a finished
  // movement from one that ran out of time.
  for (int i = 0; i < 200 && f.table->animationRunning(); ++i) QTest::qWait(5);
  EXPECT_FALSE(f.table->animationRunning());
  EXPECT_TRUE(f.picture(card)->isVisible());
  EXPECT_EQ(f.picture(card)->pos(), trickPlace(f.table->layout(), kHumanSeat));
}

TEST(ScoreBoard, ColumnsByGroupAndSitOut) {
  GameState s;
  // Seats count from 1, so entry 0 is left empty.
  s.playerNames = {"", "Joe", "Bob", "Sam", "You"};
  s.playerCount = 4;
  s.sitOutSeat = 3;
  s.scoreHistory[1] = -120;
  s.scoreHistory[2] = 5;
  const ScoreBoardText board = scoreBoardText(s);
  // The first index is the group and the second the row, with names in row 0 and scores in row 1.
  // With seat 3 out, seats 1 and 2 share the first group while seats 3 and 4 stand alone.
  EXPECT_EQ(board.groups[0][0], "        Joe  Bob");
  EXPECT_EQ(board.groups[1][0], "  Sam");
  EXPECT_EQ(board.groups[2][0], "  You");
  // -120 is unpadded and pushes the next column one place on.
  EXPECT_EQ(board.groups[0][1], "scores. -120   5");
  s.playerCount = 3;
  s.sitOutSeat = 2;
  const ScoreBoardText three = scoreBoardText(s);
  EXPECT_EQ(three.groups[0][0], "        Joe");
  EXPECT_EQ(three.groups[1][0], "");
  // With three players the absent seat 2 vanishes from the board, the middle group stays empty,
  // and seats 3 and 4 move together.
  EXPECT_EQ(three.groups[2][0], "  Sam  You");
}

TEST(ScoreBoard, TheBockDealsOwedHeadTheNamesRow) {
  GameState s;
  s.playerNames = {"", "Joe", "Bob", "Sam", "You"};
  s.playerCount = 3;
  s.sitOutSeat = 2;
  s.bockDeals = 3;
  EXPECT_EQ(scoreBoardText(s).groups[0][0], "        Joe");  // Bock rounds off: nothing
  s.houseRules.bock = true;
  const ScoreBoardText board = scoreBoardText(s);
  // "Bock: 3" has seven characters, just like "scores.", so it replaces the leading blanks without
  // moving the names.
  EXPECT_EQ(board.groups[0][0], "Bock: 3 Joe");
  EXPECT_EQ(board.groups[0][1], "scores.   0");  // the columns stay in line
  s.bockDeals = 12;
  // A two digit count makes the heading eight characters long. The scores row gets one more blank
  // to match, so the figure still ends under the name.
  EXPECT_EQ(scoreBoardText(s).groups[0][0], "Bock: 12 Joe");
  EXPECT_EQ(scoreBoardText(s).groups[0][1], "scores.    0");
  s.bockDeals = 0;
  // With no deals owed the plain heading returns, although the house rule is still on.
  EXPECT_EQ(scoreBoardText(s).groups[0][0], "        Joe");
}

TEST(ScoreBoard, BidLineShowsGameAndAnnouncements) {
  GameState s;
  s.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
  s.playerNames = {"", "Joe", "Bob", "Sam", "You"};
  // Without a bid the line is empty, even though the names are already known.
  EXPECT_EQ(bidLineText(s), "");
  s.bidValue = 23;
  s.declarerSeat = 1;
  s.trumpSuit = kHearts;
  s.gameFlags = kKindSuit | kFlagHand | kFlagSchneider | kFlagSchwarz;
  // The parts come in a fixed order: name, text 65 and the bid, then on a second line the suit,
  // the hand game wording and the announcements.
  EXPECT_EQ(bidLineText(s), "Joe" + s.text(65) + " 23\nhearts" + s.text(16) + s.text(66) + " Schneider Schwarz");
}

TEST(ObviousCard, EscapeChoosesOnlyAnObviousCard) {
  GameState s;
  // Seven of ten tricks are over, so the hand has three cards. The other slots keep the rank 0 of
  // an empty slot.
  s.trickNumber = 8;  // three cards left
  auto give = [&](int slot, int rank, int suit) {
    s.handRank[static_cast<std::size_t>(slot)][kHumanSeat] = rank;
    s.handSuit[static_cast<std::size_t>(slot)][kHumanSeat] = suit;
  };
  give(1, kAce, kSpades);
  give(2, kSeven, kSpades);
  give(3, kNine, kHearts);
  // Following hearts with one heart: that heart.
  s.ledSuit = kHearts;
  EXPECT_EQ(obviousCard(s, false), naturalCardNumber(kNine, kHearts));
  // Following spades with two spades: nothing.
  s.ledSuit = kSpades;
  EXPECT_EQ(obviousCard(s, false), 0);
  // Leading with all three of one suit: the highest in a trump game.
  give(3, kKing, kSpades);
  s.trumpSuit = kClubs;
  s.gameFlags = kKindSuit;
  // Slot 3 now holds the king instead of the nine of hearts, so the hand is ace, seven and king of
  // spades, and the ace is the answer. The second argument says that the human leads.
  EXPECT_EQ(obviousCard(s, true), naturalCardNumber(kAce, kSpades));
  // Following a diamond lead void in diamonds: the lowest spade.
  s.ledSuit = kDiamonds;
  EXPECT_EQ(obviousCard(s, false), naturalCardNumber(kSeven, kSpades));
}

// The driver plays a deal through the real table; the human's cards are
// clicked on the table. A card that does not follow suit is refused with
// text 62 first.
TEST(TableWindow, TheDriverRefusesACardThatDoesNotFollowSuit) {
  bool refusedSeen = false;
  // A deal may never offer the human a card that breaks suit, so further seeds are tried, up to
  // twelve, until one refusal has been seen.
  for (std::uint32_t seed = 1; seed <= 12 && !refusedSeen; ++seed) {
    GameState state;
    state.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
    state.playerNames[kHumanSeat] = state.text(69);
    state.playerCount = 3;
    state.displayDelay = 0;
    state.cardSpeed = 20;
    state.talkBubblesOff = 1;
    GameStateActions actions(state);
    TableWindow table(state, actions, SKAT_PROGRAM_FOLDER);
    table.resize(1024, 768);
    table.applyLayout(ui::layoutForScreen(1024, 768));
    table.show();
    HeadlessTable rest;
    DeterministicRandom random(seed);
    GameEvents events;
    // The real table fills the first and fourth roles, and the headless one answers for the rest.
    WindowRoles roles(table, rest, rest, table, rest, rest, rest, rest);
    Driver driver{state, roles, random, events, {}, {}};
    bool playing = false;
    bool triedIllegal = false;
    rest.onHumanTurn = [&](HumanTurn turn) {
      // The answer packs the bid and the choice into one number: at a bid of 18 it is 18 * 8 + 2 =
      // 146.
      if (turn == HumanTurn::Bid) state.bidPanelAnswer = state.bidValue * 8 + 2;  // pass
      playing = turn == HumanTurn::PlayCard;
    };
    // The driver runs on this same thread, so the window's events and animations advance only when
    // they are processed here. The human's clicks are made from here as well.
    rest.onYield = [&] {
      QApplication::processEvents();
      // Nothing is clicked while an earlier proposal waits to be taken or a card is still moving.
      if (!playing || state.clickedCard != 0 || table.animationRunning()) return;
      // clickedCard is 0 again at this point, so the driver has dealt with the card that breaks
      // suit and its message can be read.
      if (triedIllegal) {
        refusedSeen = refusedSeen || table.messageLabel(kHumanSeat) == state.text(62);
        triedIllegal = false;
      }
      // The human leads if no seat has a card in the current trick yet. isLegalPlay needs this,
      // because a leader has no suit to follow.
      bool leading = true;
      for (int seat = 1; seat <= 4; ++seat)
        if (state.playedRank[static_cast<std::size_t>(state.trickNumber)][static_cast<std::size_t>(seat)] != 0)
          leading = false;
      int legal = 0;
      int illegal = 0;
      for (int slot = 1; slot <= kSlots; ++slot) {
        if (state.handRank[static_cast<std::size_t>(slot)][kHumanSeat] == 0) continue;
        // The reference selects which of the two variables this slot may fill, and the first card
        // of each kind is kept.
        int& pick = isLegalPlay(state, kHumanSeat, slot, leading) ? legal : illegal;
        if (pick == 0) pick = cardNumberAt(state, kHumanSeat, slot);
      }
      // A card that breaks suit is preferred until a refusal has been seen. After that only legal
      // cards are played, so the deal can go on.
      const int card = illegal != 0 && !refusedSeen ? illegal : legal;
      triedIllegal = card == illegal && illegal != 0;
      // The flag is down while the click is delivered, so a yield during it returns without
      // clicking again. It is raised afterwards because a refused card needs another try in the
      // same turn.
      playing = false;
      QTest::mouseClick(table.cardPicture(card), Qt::LeftButton, {}, table.cardPicture(card)->rect().center());
      playing = true;
    };
    state.middlehandSeat = 1;
    // The seat sitting out is derived from the middlehand seat, so that seat must be set first,
    // and both come before the deal.
    deriveSitOut(state);
    newDeal(state, random);
    // An interrupted deal is not a failure here. The loop simply goes on to the next seed.
    try {
      playDeal(driver, true);
    } catch (const DealInterrupted&) {
    }
  }
  EXPECT_TRUE(refusedSeen);
}

}  // namespace
}  // namespace skat::table
