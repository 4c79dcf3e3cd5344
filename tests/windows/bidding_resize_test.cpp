// The bidding panel and a talk bubble on the real table, with the program's
// windows around it, when the table window is resized during the bidding.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "app/program_windows.h"
#include "app/qt_event_loop.h"
#include "dialogs/bidding_panel.h"
#include "dialogs/talk_bubble.h"
#include "driver/deal.h"
#include "driver/game_state_actions.h"
#include "rules/random_source.h"
#include "table/table_geometry.h"
#include "table/table_window.h"

namespace skat::app {
namespace {

// Where the panel and each of its controls stand, in the table's pixels.
std::vector<QRect> panelPlaces(const dialogs::BiddingPanel& panel) {
  std::vector<QRect> places{panel.geometry()};
  for (const QWidget* control : panel.findChildren<QWidget*>()) places.push_back(control->geometry());
  return places;
}

struct BiddingOnTable {
  GameState state;
  GameStateActions actions{state};
  QtEventLoop loop;
  table::TableWindow table{state, actions, SKAT_PROGRAM_FOLDER};
  std::unique_ptr<ProgramWindows> windows;
  BiddingWindows::PanelSetup setup;

  BiddingOnTable() {
    state.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
    state.playerCount = 3;
    state.sitOutSeat = 2;
    state.middlehandSeat = 1;
    state.displayDelay = 30;  // the bubble stays for the whole test
    DeterministicRandom random(5);
    newDeal(state, random);
    ProgramSetup program;
    program.programFolder = SKAT_PROGRAM_FOLDER;
    program.showSplash = false;
    loop.setForcedLayout(1024, 768);
    windows = std::make_unique<ProgramWindows>(state, actions, table, loop, program, nullptr);
    // The table as the restart shows it: without the splash and the menu.
    windows->flow().startUpWindows(true);
    table.setLayoutFollowsWindow(true);
    QApplication::processEvents();
    setup.humanIsSayer = true;
    setup.bidScroll = 20;
  }
  // The program's own panel and bubble (the first made on the table).
  dialogs::BiddingPanel& panel() const { return *table.surface()->findChildren<dialogs::BiddingPanel*>().front(); }
  dialogs::TalkBubble& bubble() const { return *table.surface()->findChildren<dialogs::TalkBubble*>().front(); }
  void resizeTo(int width, int height) {
    table.resize(width, height);
    QApplication::processEvents();
    table.relayout();
    QApplication::processEvents();
  }
};

TEST(BiddingResize, TheOpenPanelAndBubbleAreLaidOutAgainForTheNewSize) {
  BiddingOnTable f;
  f.windows->bidding().showBiddingPanel(f.setup);
  f.windows->bidding().showTalkBubble(3, "18");
  f.panel().bidScrollBar()->setValue(27);
  const QRect panelBefore = f.panel().geometry();
  const QRect bubbleBefore = f.bubble().geometry();
  const QRect bodyBefore = f.bubble().shape().body;
  // The scale the panel was made for (the table's own, whatever size the
  // window had when it showed).
  const double scaleBefore = f.table.layout().scaleX;

  f.resizeTo(800, 600);
  ASSERT_EQ(f.table.layout().standardSize, ui::StandardSize::S800x600);
  const double shrink = f.table.layout().scaleX / scaleBefore;

  // Both still show, smaller and at their new places; the panel keeps its
  // values and waits on.
  ASSERT_TRUE(f.panel().isOpen());
  ASSERT_TRUE(f.bubble().isOpen());
  EXPECT_EQ(f.panel().bidScrollBar()->value(), 27);
  EXPECT_EQ(f.state.bidPanelAnswer, 0);
  EXPECT_NEAR(f.panel().width(), panelBefore.width() * shrink, 2);
  EXPECT_EQ(f.panel().y(), table::trickPlace(f.table.layout(), kHumanSeat).y());
  EXPECT_NEAR(f.panel().geometry().center().x(), f.table.surface()->width() / 2, 1);
  EXPECT_LT(f.bubble().shape().body.width(), bodyBefore.width());
  EXPECT_NE(f.bubble().geometry(), bubbleBefore);
  const QRect inside(QPoint(0, 0), f.table.surface()->size());
  EXPECT_TRUE(inside.contains(f.panel().geometry()));
  EXPECT_TRUE(inside.contains(f.bubble().geometry()));

  // Each stands exactly where one opened afresh at the new size stands: the
  // same routine places them.
  const std::vector<QRect> panelAfter = panelPlaces(f.panel());
  const QRect bubbleAfter = f.bubble().geometry();
  f.windows->bidding().closeBiddingPanel();
  f.bubble().closeBubble();
  f.windows->bidding().showBiddingPanel(f.setup);
  f.windows->bidding().showTalkBubble(3, "18");
  EXPECT_EQ(panelPlaces(f.panel()), panelAfter);
  EXPECT_EQ(f.bubble().geometry(), bubbleAfter);
}

TEST(BiddingResize, PanelAndBubbleOpenedAfterAResizeUseTheNewLayout) {
  // Every role of the panel and every seat's bubble, opened after the table
  // was resized, stand as ones made for the new layout from the start.
  struct Case {
    bool sayer;
    bool acceptRow;
    int seat;
  };
  const Case cases[] = {{true, true, 1}, {false, true, 2}, {false, false, 3}, {true, false, 4}};
  BiddingOnTable f;
  f.resizeTo(800, 600);
  f.resizeTo(1280, 1024);
  const ui::LayoutScale& layout = f.table.layout();
  ASSERT_EQ(layout.standardSize, ui::StandardSize::S1280x1024);
  dialogs::BiddingPanel freshPanel(f.state, f.actions, layout, SKAT_PROGRAM_FOLDER, f.table.surface());
  dialogs::TalkBubble freshBubble(layout, f.table.surface());
  for (const Case& c : cases) {
    f.setup.humanIsSayer = c.sayer;
    f.setup.acceptRowVisible = c.acceptRow;
    f.windows->bidding().showBiddingPanel(f.setup);
    f.windows->bidding().showTalkBubble(c.seat, "Passe");
    dialogs::BiddingPanelSetup setup;
    setup.humanIsSayer = c.sayer;
    setup.bidScroll = f.setup.bidScroll;
    setup.acceptRowVisible = c.acceptRow;
    freshPanel.open(setup, table::trickPlace(layout, kHumanSeat).y());
    freshBubble.showBubble(c.seat, "Passe", f.table.seatLabelRect(c.seat), f.state.displayDelay);
    EXPECT_EQ(panelPlaces(f.panel()), panelPlaces(freshPanel)) << "seat " << c.seat;
    EXPECT_EQ(f.bubble().geometry(), freshBubble.geometry()) << "seat " << c.seat;
  }
}

TEST(BiddingResize, TheBidLineReadsWholeInTheLargerFont) {
  BiddingOnTable f;
  f.resizeTo(800, 600);
  f.table.setBidLine("You bid 20", TableDisplay::BidLineColour::Normal);
  f.resizeTo(1280, 1024);
  const auto* line = f.table.surface()->findChild<QLabel*>("bidLine");
  ASSERT_NE(line, nullptr);
  EXPECT_GE(line->width(), line->sizeHint().width());
  EXPECT_GE(line->height(), line->sizeHint().height());
}

}  // namespace
}  // namespace skat::app
