/*
 * Checks the tournament list in two stages: first the plain sheet of texts built from a GameState,
 * then the window that shows such a sheet as a grid. One hand-made list of three deals for four
 * players feeds both stages, so the points expected in the cells, in the spoken texts and in the
 * totals belong to the same games. A last test covers the key in the score table that asks for the
 * list.
 */
#include "dialogs/tournament_list_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "dialogs/score_table_window.h"
#include "driver/game_state_actions.h"
#include "rules/list_scoring.h"
#include "rules/text_table.h"
#include "ui/layout_scale.h"

namespace skat::dialogs {
namespace {

// Builds one deal the way a played list would hold it. The points come from the rules code, so the
// tests check the real scoring along with the display. `value` is the undoubled game value even
// for a lost game; the doubling shows up in the score.
ListDeal listRow(int number, int players, int dealer, int declarer, int trumpSuit, int flags, int value, bool won) {
  ListDeal row;
  row.number = number;
  row.dealer = dealer;
  // With four players the dealer sits out; otherwise the top seat is entered as the one without a
  // part in the deal.
  row.sitOut = players == 4 ? dealer : kSeatTop;
  row.declarer = declarer;
  row.trumpSuit = trumpSuit;
  row.gameFlags = flags;
  row.value = value;
  row.won = won;
  // Declarer 0 marks a deal thrown in. There is nobody to score for, so the points keep their
  // initial state.
  if (declarer != 0) row.points = listPointsBySeat(listScore(value, won, players), declarer, row.sitOut);
  return row;
}

// Four players: clubs Hand won by Joe, a deal thrown in, a Null lost by you
// while Joe dealt and sat out.
GameState fourPlayerList() {
  GameState s;
  s.textTable = loadTextTable(SKAT_PROGRAM_FOLDER "33.crd").table;
  s.playerCount = 4;
  // Seats count from 1, so index 0 is a filler and playerNames[1] is Joe.
  s.playerNames = {"", "Joe", "Bob", "Sam", "You"};
  s.listSheet = {listRow(1, 4, 3, 1, kClubs, kKindSuit | kFlagHand, 36, true), listRow(2, 4, 4, 0, 0, 0, 0, false),
                 listRow(3, 4, 1, 4, 0, kKindNull, 23, false)};
  s.listSheet[0].kontraFactor = 2;  // 18 x 2: the value holds the Kontra already
  return s;
}

// A suit is named as the table names it: in German as the card faces show it.
TEST(TournamentListSheet, TheSuitIsNamedAsTheCardFacesShowIt) {
  // The three checks build on each other: the language changes first with the card faces
  // untouched, then the faces change with the language still at 1. The last step shows that the
  // language alone does not settle the name.
  GameState s = fourPlayerList();
  EXPECT_EQ(listGameName(s, kSpades, kKindSuit), "Spades");
  s.language = 1;
  EXPECT_EQ(listGameName(s, kSpades, kKindSuit), "Pik");
  s.cardFaces = 2;
  EXPECT_EQ(listGameName(s, kSpades, kKindSuit), "Grün");
}

// Follows the three deals through the running totals and then splits the same totals by their
// source. For each player the rows for values, 50s and 30s must add up to the last row: Joe 36 +
// 50 + 0 = 86, you -46 - 50 + 0 = -96.
TEST(TournamentListSheet, RowsRunningTotalsAndTheTotalsTakenApart) {
  const TournamentListSheet sheet = tournamentListSheet(fourPlayerList());
  EXPECT_EQ(sheet.headings,
            QStringList({"No.", "Dealer", "Declarer", "Game", "Value", "Result", "Joe", "Bob", "Sam", "You"}));
  ASSERT_EQ(sheet.deals.size(), 3U);
  auto texts = [](const TournamentListRow& row) {
    QStringList out;
    for (const TournamentListCell& cell : row.cells) out << cell.text;
    return out;
  };
  // Joe gets 36 + 50 = 86. Counting the Kontra a second time would give 72 + 50 = 122. Sam dealt
  // and sat out, which the dash shows, with his total in brackets.
  EXPECT_EQ(texts(sheet.deals[0]),
            QStringList({"1", "Sam", "Joe", "Clubs Hand Kontra", "36", "won", "86 (+86)", "0", "– (0)", "0"}));
  // A deal thrown in changes no total, so Joe's 86 stands without a bracketed change.
  EXPECT_EQ(texts(sheet.deals[1]), QStringList({"2", "You", "", "thrown in", "", "", "86", "0", "0", "– (0)"}));
  // A lost game counts double and costs 50 more: -(2 x 23) - 50 = -96. Bob and Sam defended and
  // get 30 each, while Joe sat out and keeps his 86.
  EXPECT_EQ(texts(sheet.deals[2]),
            QStringList({"3", "Joe", "You", "Null", "23", "lost", "– (86)", "30 (+30)", "30 (+30)", "-96 (-96)"}));
  // The spoken text names its column and says the total in words, since "-96 (-96)" read aloud
  // would not tell the two numbers apart.
  EXPECT_EQ(sheet.deals[2].cells[9].spoken, "You: -96, total -96");
  EXPECT_EQ(sheet.deals[1].cells[2].spoken, "Declarer: none");
  // Games won, lost, game values, the 50s, the defenders' 30s, the total.
  ASSERT_EQ(sheet.totals.size(), 6U);
  EXPECT_EQ(sheet.totalLabels[4], "30 a game won as a defender");
  EXPECT_EQ(sheet.totals[0], std::vector<QString>({"1", "0", "0", "0"}));
  EXPECT_EQ(sheet.totals[2], std::vector<QString>({"+36", "0", "0", "-46"}));
  EXPECT_EQ(sheet.totals[3], std::vector<QString>({"+50", "0", "0", "-50"}));
  EXPECT_EQ(sheet.totals[4], std::vector<QString>({"0", "+30", "+30", "0"}));
  EXPECT_EQ(sheet.totals[5], std::vector<QString>({"86", "30", "30", "-96"}));
  EXPECT_EQ(sheet.summary, "3 of 48 deals played");
}

TEST(TournamentListWindow, AGridForTheKeyboardAndTheScreenReader) {
  const GameState state = fourPlayerList();
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
    const ui::LayoutScale layout = ui::layoutForScreen(w, h);
    TournamentListWindow window(state, layout);
    window.show();
    QTableWidget* grid = window.grid();
    // Three deals are followed by the six rows of totals, so the list total is row 8.
    EXPECT_EQ(grid->rowCount(), 3 + 6);
    EXPECT_EQ(grid->columnCount(), 10);
    EXPECT_FALSE(grid->accessibleName().isEmpty());
    EXPECT_EQ(grid->item(0, 6)->data(Qt::AccessibleTextRole).toString(), "Joe: +86, total 86");
    EXPECT_EQ(grid->item(8, 9)->data(Qt::AccessibleTextRole).toString(), "You, List total: -96");
    EXPECT_LE(window.width(), w);
    EXPECT_LE(window.height(), h);
    // The grid follows the window's size.
    const int before = grid->width();
    // The layout passes the new size on to the grid through events, so they must be processed
    // before the grid's width is read.
    window.resize(window.width() + 100, window.height() + 50);
    QApplication::processEvents();
    EXPECT_EQ(grid->width(), before + 100) << w;
  }
  // The keys go to the grid and not to the window, because the grid holds the cells a keyboard
  // user moves through. Down comes first to show that moving there does not stop the closing key
  // from working. Each key closes its window, hence a new one per round.
  for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
    TournamentListWindow window(state, ui::layoutForScreen(1024, 768));
    window.show();
    QApplication::processEvents();
    QTest::keyClick(window.grid(), Qt::Key_Down);
    QTest::keyClick(window.grid(), static_cast<Qt::Key>(key));
    EXPECT_FALSE(window.isVisible()) << key;
  }
}

TEST(TournamentListWindow, TheScoreTableAsksForItWithTheLKey) {
  GameState state;
  GameStateActions actions(state);
  ScoreTableWindow table(state, actions, ui::layoutForScreen(1024, 768), SKAT_PROGRAM_FOLDER);
  QSignalSpy asked(&table, &ScoreTableWindow::tournamentListRequested);
  QSignalSpy passedOn(&table, &ScoreTableWindow::keyPressedInTable);
  QTest::keyClick(&table, Qt::Key_L);
  EXPECT_EQ(asked.count(), 1);
  // A key the score table has no use for itself is handed on through the other signal.
  QTest::keyClick(&table, Qt::Key_K);
  EXPECT_EQ(passedOn.count(), 1);
}

}  // namespace
}  // namespace skat::dialogs
