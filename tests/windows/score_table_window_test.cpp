/*
 * Exercises the score table window and the functions behind it: which cell a point falls in, what
 * the cell is worth and whether it beats the bid. Cells are laid out in picture coordinates while
 * mouse events need window coordinates, so points pass through toWindow() first. A chosen cell is
 * reported twice, as acceptUpToLimit in the shared GameState and by the acceptUpToChosen signal.
 */
#include "dialogs/score_table_window.h"
#include "driver/game_state_actions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace skat::dialogs {
namespace {

const std::string kFolder = SKAT_PROGRAM_FOLDER;
const sheets::ScoreGrid kGrid;

QPointF cellMiddle(ScoreCell cell) { return scoreCellRect(cell).center(); }

TEST(ScoreTableGrid, CellsAndValuesAtTheEdges) {
  struct Case {
    QPointF point;
    std::optional<ScoreCell> cell;
  };
  const double eps = 0.01;
  // The left, right and top edges are strict, but the lower rows are generous: a point 2 below row
  // 4 still belongs to row 4, one 2 above row 5 already belongs to row 5, and so does one near the
  // bottom of the picture.
  const Case cases[] = {
      {{kGrid.originX + eps, kGrid.originY + eps}, ScoreCell{0, 0}},
      {{kGrid.originX - eps, kGrid.originY + eps}, std::nullopt},
      {{kGrid.originX + eps, kGrid.originY - eps}, std::nullopt},
      {{kGrid.columnLeft(4) - eps, kGrid.rowTop(3) + 1}, ScoreCell{3, 3}},
      {{kGrid.columnLeft(4) + eps, kGrid.rowTop(3) + 1}, std::nullopt},
      {{kGrid.columnLeft(1) + 1, kGrid.rowTop(4) + 1}, ScoreCell{4, 1}},
      {{kGrid.columnLeft(2) + 1, kGrid.rowTop(5) + 1}, ScoreCell{5, 2}},
      {{kGrid.columnLeft(2) + 1, sheets::kScoreTableH - 1.0}, ScoreCell{5, 2}},         // below the grid: the Null row
      {{kGrid.columnLeft(0) + 1, kGrid.rowTop(4) + kGrid.cellH + 2}, ScoreCell{4, 0}},  // just under Grand
      {{kGrid.columnLeft(0) + 1, kGrid.rowTop(5) - 2}, ScoreCell{5, 0}},                // just above Null
  };
  for (const Case& c : cases) EXPECT_EQ(scoreCellAt(c.point), c.cell) << c.point.x() << "," << c.point.y();
  EXPECT_TRUE(inVariantCorner({kGrid.originX - 1, kGrid.originY - 1}));
  EXPECT_FALSE(inVariantCorner({kGrid.originX + 1, kGrid.originY - 1}));

  // The factor is column + 2, and one more in variant 1. Row 3 has base 12, so column 3 gives 12 x
  // 5 = 60, then 12 x 6 = 72. Row 4 has base 24: 24 x 2 = 48 in column 0, and 24 x 6 = 144 in
  // column 3 of variant 1.
  EXPECT_EQ(scoreCellValue({0, 0}, 0, 0), 18);
  EXPECT_EQ(scoreCellValue({3, 3}, 0, 0), 60);
  EXPECT_EQ(scoreCellValue({3, 3}, 1, 0), 72);
  EXPECT_EQ(scoreCellValue({4, 0}, 0, 0), 48);
  EXPECT_EQ(scoreCellValue({4, 3}, 1, 0), 144);
  // Row 5 holds fixed values instead of products; with the rule flag the last one is 69 instead of
  // 59.
  const int nulls[] = {23, 35, 46, 59};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(scoreCellValue({5, c}, c % 2, 0), nulls[c]);
  EXPECT_EQ(scoreCellValue({5, 3}, 0, kRuleNullOuvertHand69), 69);

  EXPECT_TRUE(cellAboveBid(20, 18, false));
  EXPECT_FALSE(cellAboveBid(18, 18, false));  // equal: red unless the human answers
  EXPECT_TRUE(cellAboveBid(18, 18, true));
  EXPECT_FALSE(cellAboveBid(17, 18, true));

  // A count of 3 marks column 2 in variant 0. Variant 1 shifts this by one, so 2 marks column 0
  // and 1 has no column, which is reported as -1.
  EXPECT_EQ(matadorColumn(1, 0), 0);
  EXPECT_EQ(matadorColumn(3, 0), 2);
  EXPECT_EQ(matadorColumn(4, 0), -1);
  EXPECT_EQ(matadorColumn(1, 1), -1);
  EXPECT_EQ(matadorColumn(2, 1), 0);
}

struct ScoreTableFixture : ::testing::Test {
  GameState state;
  // Built from state, so state must be declared first.
  GameStateActions actions{state};
  ui::LayoutScale layout = ui::layoutForScreen(1024, 768);
  void SetUp() override {
    state.bidValue = 20;
    // Seat 1 answers rather than the human, so a value equal to the bid cannot be chosen until a
    // test changes this.
    state.hearerSeat = 1;
    state.biddingInProgress = true;
  }
  void click(ScoreTableWindow& window, QPointF picturePoint) {
    QTest::mouseClick(&window, Qt::LeftButton, {}, window.toWindow(picturePoint).toPoint());
  }
};

TEST_F(ScoreTableFixture, AClickDuringTheBiddingSetsTheLimit) {
  ScoreTableWindow window(state, actions, layout, kFolder);
  window.show();
  QSignalSpy chosen(&window, &ScoreTableWindow::acceptUpToChosen);
  window.setBiddingPanelOpen(true);
  click(window, cellMiddle({1, 2}));  // hearts x 4
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toInt(), 40);
  EXPECT_EQ(state.acceptUpToLimit, 40);

  // A red cell (not above the bid) does nothing; nor does any cell with the panel closed.
  state.acceptUpToLimit = 0;
  state.bidValue = 40;
  click(window, cellMiddle({1, 2}));
  EXPECT_FALSE(window.highlightChosable());
  window.setBiddingPanelOpen(false);
  // This cell is worth 24 x 5 = 120, above the bid of 40, so the highlight counts as chosable
  // although the closed panel keeps the click from setting a limit.
  click(window, cellMiddle({4, 3}));
  EXPECT_TRUE(window.highlightChosable());
  EXPECT_EQ(chosen.count(), 1);
  EXPECT_EQ(state.acceptUpToLimit, 0);

  // Equal to the bid while the human answers: black, and it may be chosen.
  state.hearerSeat = kHumanSeat;
  window.setBiddingPanelOpen(true);
  click(window, cellMiddle({1, 2}));
  EXPECT_EQ(state.acceptUpToLimit, 40);
}

TEST_F(ScoreTableFixture, TheMouseMovesTheHighlightAndTheCornerSwitchesColumns) {
  ScoreTableWindow window(state, actions, layout, kFolder);
  window.show();
  EXPECT_EQ(window.highlightedCell(), (ScoreCell{kNullRow, 0}));
  QTest::mouseMove(&window, window.toWindow(cellMiddle({2, 1})).toPoint());
  EXPECT_EQ(window.highlightedCell(), (ScoreCell{2, 1}));
  EXPECT_EQ(window.variant(), 0);
  click(window, {kGrid.originX / 2, kGrid.originY * 0.8});
  EXPECT_EQ(window.variant(), 1);
  window.setBiddingPanelOpen(true);
  // In variant 0 this cell would be worth 18, below the bid of 20, and the click would set
  // nothing.
  click(window, cellMiddle({0, 0}));  // diamonds x 3 with the other columns
  EXPECT_EQ(state.acceptUpToLimit, 27);
}

TEST_F(ScoreTableFixture, TheCrossClosesAndEndsAReview) {
  state.tableMode = kModeReviewMenuOpen;
  ScoreTableWindow window(state, actions, layout, kFolder);
  window.show();
  QSignalSpy closed(&window, &ScoreTableWindow::closedByUser);
  // crossRect() is already in window coordinates, so it needs no toWindow().
  QTest::mouseClick(&window, Qt::LeftButton, {}, window.crossRect().center());
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(state.tableMode, kModeReviewAgain);
}

// The top strip drags the window; a drag that ends over the grid chooses nothing.
TEST_F(ScoreTableFixture, TheTopStripDragsTheWindow) {
  ScoreTableWindow window(state, actions, layout, kFolder);
  window.show();
  window.setBiddingPanelOpen(true);
  const QPoint before = window.pos();
  const QPoint grip = window.toWindow({sheets::kScoreTableW / 2.0, 10}).toPoint();
  QTest::mousePress(&window, Qt::LeftButton, {}, grip);
  const QPointF to = grip + QPoint(25, 40);
  // Built by hand so that it carries the held left button and a global position taken before the
  // window moves.
  QMouseEvent move(QEvent::MouseMove, to, window.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&window, &move);
  // The window has moved along by (25, 40), so the pointer is over the same window point as at the
  // press.
  QTest::mouseRelease(&window, Qt::LeftButton, {}, grip);
  EXPECT_EQ(window.pos(), before + QPoint(25, 40));
  EXPECT_EQ(state.acceptUpToLimit, 0);
  // A press below the strip does not drag.
  const QPoint cell = window.toWindow(cellMiddle({2, 2})).toPoint();
  QTest::mousePress(&window, Qt::LeftButton, {}, cell);
  QMouseEvent move2(QEvent::MouseMove, QPointF(cell + QPoint(30, 0)), window.mapToGlobal(QPointF(cell + QPoint(30, 0))),
                    Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&window, &move2);
  EXPECT_EQ(window.pos(), before + QPoint(25, 40));
  QTest::mouseRelease(&window, Qt::LeftButton, {}, cell);
}

TEST_F(ScoreTableFixture, SuspendBringsBackOnlyAnOpenWindow) {
  ScoreTableWindow window(state, actions, layout, kFolder);
  // Never shown so far, so resume() must not open it; it restores only what suspend() hid.
  window.suspend();
  window.resume();
  EXPECT_FALSE(window.isVisible());
  window.show();
  window.suspend();
  EXPECT_FALSE(window.isVisible());
  window.resume();
  EXPECT_TRUE(window.isVisible());
}

TEST_F(ScoreTableFixture, TheHumansMatadorColumnIsMarked) {
  // Clubs and spades jacks, no hearts jack: "with 2".
  state.handRank[1][kHumanSeat] = kJack;
  state.handSuit[1][kHumanSeat] = kClubs;
  state.handRank[2][kHumanSeat] = kJack;
  state.handSuit[2][kHumanSeat] = kSpades;
  state.handRank[3][kHumanSeat] = kAce;
  state.handSuit[3][kHumanSeat] = kHearts;
  ScoreTableWindow window(state, actions, layout, kFolder);
  // Two top jacks in a row in variant 0 mark column 2 - 1 = 1.
  EXPECT_EQ(window.yourPointsColumn(), 1);
  // A third of a cell wide, a quarter of a cell into the column, six cells high.
  const sheets::ScoreGrid grid;
  const QRectF frame = window.yourPointsFrame();
  // Subtracting the mapped origin removes any offset and leaves the cell size in window units.
  const QPointF cell = window.toWindow(QPointF(grid.cellW, grid.cellH)) - window.toWindow(QPointF(0, 0));
  EXPECT_NEAR(frame.width(), cell.x() / 3, 0.5);
  EXPECT_NEAR(frame.height(), 6 * cell.y(), 0.5);
  EXPECT_NEAR(frame.left(), window.toWindow(QPointF(grid.columnLeft(1) + grid.cellW / 4, 0)).x(), 0.5);
}

TEST_F(ScoreTableFixture, AMissingPictureStillWorks) {
  ScoreTableWindow window(state, actions, layout, "/nonexistent/");
  window.show();
  window.setBiddingPanelOpen(true);
  // Clicks still find their cell without the picture: row 4, column 0 is 24 x 2 = 48, above the
  // bid of 20.
  click(window, cellMiddle({4, 0}));
  EXPECT_EQ(state.acceptUpToLimit, 48);
}

}  // namespace
}  // namespace skat::dialogs
