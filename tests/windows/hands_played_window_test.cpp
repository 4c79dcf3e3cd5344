/*
 * Checks the table of played tricks from its smallest piece up: the text of one rank, then whole
 * grids built from hand-written game states, then the window that shows such a grid. The grid
 * tests fill a GameState trick by trick, turn it into a grid and compare both single cells and the
 * finished text lines. Between them the states cover coded and natural ranks, a seat that sits
 * out, a trick in progress and a null game without points. The window tests show real widgets, so
 * a QApplication must exist before they run.
 */
#include "dialogs/hands_played_window.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "ui/card_pictures.h"
#include "ui/program_fonts.h"

namespace skat::dialogs {
namespace {

// Trick and seat both count from 1, trick first. The leader and the trick number stay untouched,
// so the caller sets trickLeader for each trick itself.
void play(GameState& s, int trick, int seat, int rank, int suit) {
  s.playedRank[trick][seat] = rank;
  s.playedSuit[trick][seat] = suit;
}

// A clubs game with four players, seat 1 sitting out, in trump-order coding;
// the third trick has just been led.
GameState clubsGame() {
  GameState s;
  s.playerCount = 4;
  s.sitOutSeat = 1;
  s.playerNames = {"", "Joe", "Bob", "Sam", "You"};
  s.trumpSuit = kClubs;
  s.gameFlags = kKindSuit;
  // The ranks played below are coded numbers, so their seats must carry this flag: 12 reads as a
  // ten when coded but as a queen when natural.
  s.trumpCoded[kSeatRight] = s.trumpCoded[kHumanSeat] = s.trumpCoded[kSeatTop] = true;
  s.trickLeader[1] = 2;
  play(s, 1, 2, kCodedAce, kHearts);
  play(s, 1, 3, kCodedTen, kHearts);
  play(s, 1, 4, kSeven, kHearts);
  s.trickLeader[2] = 2;
  play(s, 2, 2, kCodedClubJack, kClubs);
  play(s, 2, 3, kCodedClubJack - 1, kClubs);  // the spades jack, coded with the trump suit
  play(s, 2, 4, kCodedQueen, kClubs);
  s.trickLeader[3] = 2;
  play(s, 3, 2, kNine, kSpades);
  s.trickNumber = 3;
  return s;
}

// Coding puts the ten between king and ace, so 10 to 13 read Q, K, 10, A instead of 10, J, Q, K.
// Each text is two characters wide, which keeps the columns straight.
TEST(HandsPlayedGrid, RankTexts) {
  const struct {
    int rank;
    const char* natural;
    const char* coded;
  } cases[] = {{7, " 7", " 7"},  {9, " 9", " 9"},  {10, "10", " Q"}, {11, " J", " K"},
               {12, " Q", "10"}, {13, " K", " A"}, {14, " A", " J"}, {16, " J", " J"}};
  for (const auto& c : cases) {
    EXPECT_EQ(handsPlayedRank(c.rank, false), c.natural) << c.rank;
    EXPECT_EQ(handsPlayedRank(c.rank, true), c.coded) << c.rank;
  }
}

TEST(HandsPlayedGrid, FourPlayersSuitGame) {
  const HandsPlayedGrid grid = handsPlayedGrid(clubsGame());
  EXPECT_EQ(grid.heading, " Joe  Bob  Sam  You  POINTS  WON");
  ASSERT_EQ(grid.lines.size(), 3u);
  const HandsPlayedLine& first = grid.lines[0];
  ASSERT_EQ(first.cells.size(), 4u);
  EXPECT_EQ(first.cells[0].rank, "  ");  // the sit-out seat
  EXPECT_EQ(first.cells[1].rank, " A");
  EXPECT_TRUE(first.cells[1].led);
  EXPECT_EQ(first.cells[2].rank, "10");
  EXPECT_EQ(first.cells[3].rank, " 7");
  EXPECT_EQ(first.cells[3].suit, kHearts);
  // Ace 11, ten 10 and seven 0 make 21. The second trick has two jacks at 2 and a queen at 3,
  // hence its 7.
  EXPECT_EQ(first.points, "21");
  EXPECT_EQ(first.winner, "Bob");
  EXPECT_EQ(handsPlayedText(grid, first), "        A   10    7    21    Bob");
  EXPECT_EQ(handsPlayedText(grid, grid.lines[1]), "        J    J    Q     7    Bob");
  EXPECT_EQ(grid.lines[1].cells[1].suit, kClubs);
  EXPECT_EQ(grid.lines[1].cells[2].suit, kSpades);  // a jack shows its own suit
  EXPECT_EQ(grid.lines[1].cells[3].suit, kClubs);
  // The trick in progress: its cards, no points and no winner yet.
  EXPECT_EQ(handsPlayedText(grid, grid.lines[2]), "        9");
  EXPECT_TRUE(grid.lines[2].cells[1].led);
  // Each seat's ranks end under the end of its name.
  for (const HandsPlayedCell& cell : first.cells) {
    // A cell's end is the column just after its last character. Bob starts at column 6 of the
    // heading, so seat 2 ends at 9; the 3 holds because all four names have three letters.
    const char* names[] = {"", "Joe", "Bob", "Sam", "You"};
    EXPECT_EQ(cell.end, grid.heading.indexOf(names[cell.seat]) + 3) << cell.seat;
  }
}

TEST(HandsPlayedGrid, ThreePlayersNullGame) {
  GameState s;
  s.playerCount = 3;
  s.sitOutSeat = 2;
  s.playerNames = {"", "Alexander", "Bob", "Sam", "Du"};
  s.gameFlags = kKindNull;
  s.trickLeader[1] = 3;
  play(s, 1, 3, kQueen, kDiamonds);
  play(s, 1, 4, kTen, kDiamonds);
  play(s, 1, 1, kJack, kDiamonds);
  const HandsPlayedGrid grid = handsPlayedGrid(s);
  EXPECT_EQ(grid.heading, "Alexa   Sam    Du   POINTS  WON");
  ASSERT_EQ(grid.lines.size(), 1u);
  ASSERT_EQ(grid.lines[0].cells.size(), 3u);  // no column for seat 2
  // Cells follow the seats and not the order of play: seat 3 led the queen, yet the jack of seat 1
  // comes first.
  EXPECT_EQ(grid.lines[0].cells[0].rank, " J");
  EXPECT_EQ(grid.lines[0].cells[1].rank, " Q");
  EXPECT_EQ(grid.lines[0].cells[2].rank, "10");
  // All three cards are down, but a null game shows dashes here, unlike the unfinished trick
  // above, whose points and winner stay blank.
  EXPECT_EQ(grid.lines[0].points, "-");
  EXPECT_EQ(grid.lines[0].winner, "-");
  EXPECT_EQ(handsPlayedText(grid, grid.lines[0]), "    J     Q    10      -    -");
}

TEST(HandsPlayedWindow, EmptyHandAndLongNames) {
  GameState s;
  s.playerNames = {"", "Maximilian", "Bartholomew", "Sebastian", "Christopher"};
  const ui::LayoutScale layout = ui::layoutForScreen(640, 480);
  HandsPlayedWindow window(s, layout, {});
  EXPECT_TRUE(window.grid().lines.empty());
  window.show();
  const QFontMetrics metrics(ui::programFont(ui::FontFace::CourierNew, layout.fontPixels(9.75), {.bold = true}));
  // The heading is measured in the font the grid is expected to use, so names too long for their
  // columns may not push it past the window's edge.
  EXPECT_GE(window.width(), metrics.horizontalAdvance(window.grid().heading));
  auto* button = window.findChild<QPushButton*>();
  ASSERT_NE(button, nullptr);
  EXPECT_LE(button->geometry().right(), window.width());
  button->click();
  EXPECT_FALSE(window.isVisible());
}

// The title says what kind of deal the cards were played in.
TEST(HandsPlayedWindow, TheTitleNamesARamschAndABockDeal) {
  const ui::LayoutScale layout = ui::layoutForScreen(640, 480);
  GameState s = clubsGame();
  EXPECT_EQ(HandsPlayedWindow(s, layout, {}).windowTitle(), "Hands Played");
  s.bockDeal = true;
  EXPECT_EQ(HandsPlayedWindow(s, layout, {}).windowTitle(), "Hands Played - Bock deal, counting double");
  // bockDeal is still true here, so this also checks that Ramsch takes precedence in the title.
  s.gameFlags = kKindRamsch;
  EXPECT_EQ(HandsPlayedWindow(s, layout, {}).windowTitle(), "Hands Played - Ramsch");
}

TEST(HandsPlayedWindow, ShowsWithTheSuitSymbols) {
  const ui::LayoutScale layout = ui::layoutForScreen(1920, 1080);
  const ui::CardPictures pictures =
      ui::loadCardPictures(SKAT_PROGRAM_FOLDER, layout.standardSize, ui::CardSizeOption::Standard, 0);
  HandsPlayedWindow window(clubsGame(), layout, pictures.handsSymbols);
  window.show();
  // grab() paints the whole window, so the drawing code runs with the loaded symbols.
  const QImage shot = window.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace skat::dialogs
